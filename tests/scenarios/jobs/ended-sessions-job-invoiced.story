# On the server, an invoice from a job begun before the administrator ended the user's sessions does not bill the job
# again after another workstation billed it meanwhile: its save is refused with a message that says so, the entries
# stay on screen and the job keeps its one invoice.
include ../app/office-on-server.steps
press "Otevřít"
write "Heslo" tajné
press OK
setting lVrkZakNotDruh ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 dic=CZ25063677
given zak1 zakazka=Z1 popis="Rekonstrukce" ico=25063677 zakaznik="Alfa s.r.o." datum=01.03.2026 material=1000 vykony=500 celkem=1500 zus=1500
open Fak1
press "Nová faktura"
choose "dle zakázky"
press "OK"
expect window "Vyhledejte zakázku:"
press "OK"
type "Předmět" "Jedna"
server end-sessions spravce_$UNIQUE

workstation 2
start
press "Připojit…"
type "Adresa serveru" $SERVER
type "Název databáze" kolt_$UNIQUE
type "Uživatel serveru" petr_$UNIQUE
write "Heslo k serveru" heslo
press OK
press "Otevřít"
write "Heslo" tajné
press OK
open Fak1
press "Nová faktura"
choose "dle zakázky"
press "OK"
expect window "Vyhledejte zakázku:"
press "OK"
page "Řádky"
expect list "Název" "Kč bez DPH"
  Rekonstrukce: 0,00
  "" 0,00
  Materiál "1 000,00"
  Výkony "500,00"
  "" 0,00
  "Zakázka celkem" 0,00
press "Uložení zápisu"
expect table poh1 doklad zakazka kcs
  26100001 Z1 1815.00
expect table zak1 zakazka fmaterial fvykony
  Z1 1000.00 500.00

workstation 1
press "Uložení zápisu"
expect message "jiná pracovní stanice"
expect "Předmět" "Jedna"
expect table poh1 doklad zakazka kcs
  26100001 Z1 1815.00
expect table zak1 zakazka fmaterial fvykony
  Z1 1000.00 500.00
press "Obnovení původního stavu"
