# Another installation that keeps the same invoices hands over only their paid state.
include ../cash/invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
press "Uložení zápisu"
given file $TMP/paid/obsah.txt
  Faktury
page "VF"
press "Uložení do souboru"
file $TMP/paid
expect message "Počet uložených záznamů: 1"

# Here the invoice was paid in part from the bank, and Beta's invoice is not in the package.
company sqlite
include ../cash/invoice.steps
given cisico ico=45274649 nazev="Beta a.s."
given invoice doklad=26100003 variabil=26100003 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=45274649 nazodb="Beta a.s."
  kcs dan
  300 0
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 9.3.2026
type "Variab.symbol" 26100001
type "Částka" 5000
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 5000.00 ne
  26100003    0.00 ne

open Poh1
press "Aktualizace údajů o zaplacení"
file $TMP/paid
answer "Přejete si provést import souborů?" Ano
# The bank's payment is not among the other installation's, so its entry pays nothing any more.
expect shown "Počet nalezených chyb: 1" "U dokladu 1 bylo zrušeno párování s dokladem 26100001."
press "OK"
expect message "Import souborů byl dokončený."
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
  26100003     0.00 ne
expect table poh1p zapldoklad zaplkcs
  P2600001 12100.00
expect table banka doklad kcs sparovano
  1 5000.00 ne
screenshot transfer-paid-state
