# The charts of receivables take the period of the list, and the amounts of all invoices and their payments.
setting lVrkNezobrArchiv ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given invoice doklad=25100009 datum=15.12.2025 vystavena=15.12.2025 splatnost=29.12.2025 stara=ano
  kcs dan
  500 0
open Poh1
date 20.02.2026
include invoice.steps
# The register repeats the last issue date, which the user corrects.
date 05.03.2026
press "Nová faktura"
press "OK"
type "Vystavena" 05.03.2026
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type kcs 1000
press "Uložení zápisu"
page "Přehled"
row 1
press "Oprava faktury"
page "Platby"
press "Nový řádek"
type "Datum" 05.03.2026
type "Částka" 1210
press "Uložení zápisu"
answer "Zaškrtnout zaplaceno?" Ano

press "Grafy a tabulky"
choose "Stav pohledávek z vydaných faktur"
screenshot invoice-chart-balance
page "Tabulka"
screenshot invoice-chart-balance-table
expect list "Datum" "Stav pohledávek"
  20.02.2026 "1 710,00"
  05.03.2026 "1 710,00"
press "Zavřít"
expect table poh1 doklad vystavena splatnost
  25100009 15.12.2025 29.12.2025
  26100001 20.02.2026 06.03.2026
  26100002 05.03.2026 19.03.2026

press "Grafy a tabulky"
choose "Vývoj pohledávek z vydaných faktur"
page "Tabulka"
expect list "Datum" "Vystavené" "Splatné" "Zaplacené"
  20.02.2026 "1 210,00" "0,00" "0,00"
  05.03.2026 "2 420,00" "0,00" "1 210,00"
press "Zavřít"

press "Grafy a tabulky"
choose "Vývoj pohledávek po měsících"
expect window "Vývoj pohledávek z vydaných faktur po měsících za rok 2026"
screenshot invoice-chart-months
page "Tabulka"
expect list "Období" "Vystavené" "Splatné" "Zaplacené"
  I.    "0,00"     "0,00"     "0,00"
  II.   "1 210,00" "0,00"     "0,00"
  III.  "1 210,00" "2 420,00" "1 210,00"
  IV.   "0,00"     "0,00"     "0,00"
  V.    "0,00"     "0,00"     "0,00"
  VI.   "0,00"     "0,00"     "0,00"
  VII.  "0,00"     "0,00"     "0,00"
  VIII. "0,00"     "0,00"     "0,00"
  IX.   "0,00"     "0,00"     "0,00"
  X.    "0,00"     "0,00"     "0,00"
  XI.   "0,00"     "0,00"     "0,00"
  XII.  "0,00"     "0,00"     "0,00"
press "Zavřít"
