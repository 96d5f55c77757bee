# A posted invoice and the cash receipt that paid it move into a company whose ids are taken.
include ../cash/invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
press "Uložení zápisu"
# Registers share the names of the journal's files, so each package has a folder of its own.
given file $TMP/cash/obsah.txt
  Pokladna
given file $TMP/invoices/obsah.txt
  Faktury
page "Přehled"
press "Uložení do souboru"
file $TMP/cash
expect message "Počet uložených záznamů: 1"
page "VF"
press "Uložení do souboru"
file $TMP/invoices
expect message "Počet uložených záznamů: 1"

# The other company has an invoice and a receipt of its own under the same ids and numbers.
company sqlite
include ../cash/invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type "Účel platby" "Tržba"
type zakladosv 500
press "Uložení zápisu"

# Invoices come before the money that pays them. The invoice of the same number replaces the present one.
setting nVrkPrihrej15 12
open Poh1
press "Přihrání ze souboru"
file $TMP/invoices
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
expect table poh1p zapldoklad zaplkcs
  P2600001 12100.00
expect table uct2 doklad kcs
  P2600001   500.00
  26100001 12100.00

# The receipt of the same number is kept, and the incoming one is dropped; with the other option it replaces the present
# one and pays the invoice once.
page "Pokladní deník"
press "Přihrání ze souboru"
file $TMP/cash
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poklad doklad kcs sparovano
  P2600001 500.00 ne
setting nVrkPrihrej8 12
press "Přihrání ze souboru"
file $TMP/cash
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poklad doklad kcs sparovano
  P2600001 12100.00 ano
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
expect table poh1p zapldoklad zaplkcs
  P2600001 12100.00
expect table uct2 doklad kcs
  26100001 12100.00
  P2600001 12100.00
expect table pokladny uct prijem stav
  1 12100.00 12100.00

# Replacing all the invoices: the receipt here pays the invoice that succeeds the one that it paid.
setting nVrkPrihrej15 13
page "VF"
press "Přihrání ze souboru"
file $TMP/invoices
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
expect table poh1p zapldoklad zaplkcs
  P2600001 12100.00
expect table poklad doklad kcs sparovano
  P2600001 12100.00 ano
expect table uct2 doklad kcs
  P2600001 12100.00
  26100001 12100.00
