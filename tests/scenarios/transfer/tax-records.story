# In tax records an invoice goes with its expected entries and the receipt that paid it with its cash journal.
company tax-records
include ../cash/invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type zaklad0 200
press "Uložení zápisu"
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
press "Uložení zápisu"
given file $TMP/cash/obsah.txt
  Pokladna
given file $TMP/invoices/obsah.txt
  Faktury
page "Přehled"
press "Uložení do souboru"
file $TMP/cash
expect message "Počet uložených záznamů: 2"
page "VF"
press "Uložení do souboru"
file $TMP/invoices
expect message "Počet uložených záznamů: 1"

# The other company's own expenditure holds the ids of the cash journal, and the number of the first receipt, which
# therefore stays out.
company tax-records sqlite
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad0 300
press "Uložení zápisu"
open Poh1
press "Přihrání ze souboru"
file $TMP/invoices
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
page "Pokladní deník"
press "Přihrání ze souboru"
file $TMP/cash
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
expect table poh1p zapldoklad zaplkcs
  P2600002 12100.00
expect table poklad doklad pv kcs sparovano
  P2600001 V   300.00 ne
  P2600002 P 12100.00 ano
expect table uct8 doklad kcs
  P2600001   300.00
  P2600002 12100.00
expect table uct8r sloupec kcs pv
  3.01.   300.00 V
  2.02. 10000.00 P
  4.01.  2100.00 P
expect table uct9 doklad kcs
  26100001 12100.00
# The invoice brought its customer, whom this company did not know.
expect table cisico ico=25063677 nazev censkup
  "Alfa s.r.o." 1
