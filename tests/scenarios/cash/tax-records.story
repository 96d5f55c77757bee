# In tax records a receipt and an expenditure go into the cash journal by their columns.
company tax-records
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type zaklad22 1000
press "Uložení zápisu"
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad0 300
press "Uložení zápisu"
page "Zaúčtování"
screenshot cash-tax-records
expect list "Sloupec" "Kč"
  3.01. "300,00"
expect table uct8r sloupec kcs pv
  2.02. 1000.00 P
  4.01.  210.00 P
  3.01.  300.00 V
expect table uct2r md

# An invoice paid in cash takes the columns of the invoice in the cash journal.
include invoice.steps
page "Pokladní deník"
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
press "Uložení zápisu"
expect table uct8r sparevid=FAK sloupec kcs
  2.02. 10000.00
  4.01.  2100.00
expect table poh1 zaplkcs
  12100.00
