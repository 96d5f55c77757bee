# On the server, an invoice from a delivery note begun before the administrator ended the user's sessions does not
# bill the note again after another workstation billed it meanwhile: its save is refused with a message that says so,
# the entries stay on screen and the note keeps its one invoice.
include ../app/office-on-server.steps
press "Otevřít"
write "Heslo" tajné
press OK
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 dic=CZ25063677 platcedph=ano
given sklkarta sklad=1 typ=1 oznaceni=SROUB nazev="Šroub M8" mjp=ks dph=21 stavpj=900 cenapj0=4 cenapj1=10 predkd=604000
given sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=5.3.2026 kcs=400
given sklpohr pv=V typ=1 oznaceni=SROUB nazevz="Šroub M8" mjp=ks pocetpj=100 cenapj=10 cenapjs=10 kcrad=1000 kcradsdph=1210 dan=21 sklad=1
open Fak1
press "Nová faktura"
choose "dle dodacího listu"
press "OK"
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
choose "dle dodacího listu"
press "OK"
expect list "Doklad"
  DL0001
press "OK"
press "Uložení zápisu"
expect table poh1 doklad dodlist
  26100001 DL0001

workstation 1
press "Uložení zápisu"
expect message "jiná pracovní stanice"
expect "Předmět" "Jedna"
expect table poh1 doklad dodlist
  26100001 DL0001
expect table poh1z dl_zbozi
  DL0001
expect table sklpoh doklad cisfak vyfaktur
  DL0001 26100001 ano
expect table sklpohr nazevz faktura vyfak
  "Šroub M8" 26100001 100.0000
press "Obnovení původního stavu"
