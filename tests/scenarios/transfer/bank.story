# Bank entries find the invoices that they pay by number in a company whose ids are taken.
include ../bank/invoices.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26100002
press "Uložení zápisu"
press "Nový zápis"
type "Variab.symbol" 26100001
press "Uložení zápisu"
given file $TMP/bank/obsah.txt
  Banka
press "Uložení do souboru"
file $TMP/bank
expect message "Počet uložených záznamů: 2"

# Here the same ids hold other invoices, invoice 26100001 is not kept, and the first entry pays Beta.
company sqlite
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisico ico=45274649 nazev="Beta a.s."
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given invoice doklad=26100003 variabil=26100003 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=45274649 nazodb="Beta a.s."
  kcs dan
  300 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  500 0
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 7
type "Zaplaceno" 9.3.2026
type "Variab.symbol" 26100003
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100003 300.00 ano
  26100002   0.00 ne

# Added, an entry pays invoice 26100002 here, not the invoice that had its id there; the other pays nothing.
press "Přihrání ze souboru"
file $TMP/bank
answer "Přejete si provést import souborů?" Ano
expect shown "Počet nalezených chyb: 1" "U dokladu 1 bylo zrušeno párování s dokladem 26100001."
press "OK"
expect message "Import souborů byl dokončený."
expect table banka doklad variabil kcs sparovano spardoklad
  7 26100003  300.00 ano 26100003
  1 26100002  500.00 ano 26100002
  1 26100001 1000.00 ne  ""
expect table poh1 doklad zaplkcs zaplaceno
  26100003 300.00 ano
  26100002 500.00 ano
expect table poh1p zapldoklad zaplkcs
  7 300.00
  1 500.00
expect table banucty uct prijem
  1 1800.00

# Replacing the register takes Beta's payment back with the entry that made it.
setting nVrkPrihrej13 13
press "Přihrání ze souboru"
file $TMP/bank
answer "Přejete si provést import souborů?" Ano
expect shown "Počet nalezených chyb: 1" "U dokladu 1 bylo zrušeno párování s dokladem 26100001."
press "OK"
expect message "Import souborů byl dokončený."
expect table banka doklad variabil kcs
  1 26100002  500.00
  1 26100001 1000.00
expect table poh1 doklad zaplkcs zaplaceno
  26100003   0.00 ne
  26100002 500.00 ano
expect table poh1p zapldoklad zaplkcs
  1 500.00
expect table banucty uct prijem
  1 1500.00
