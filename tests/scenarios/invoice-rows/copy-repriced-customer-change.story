# A copy whose prices the user chose to have recalculated tells of every repricing, also of the one that a change of
# its customer makes before it is saved.
include customer.steps
include cards.steps
open Fak1
include stock-invoice.steps
key Ctrl+R
type "Označení" SROUB
type "Počet" 10
press "Uložení zápisu"
press "Kopie zápisu"
answer "Chcete přepočítat ceny v kopii dokladu." Ano
expect message "Bylo provedeno přecenění dokladu"
page "Faktura"
type icoodb 45274649
expect message "Bylo provedeno přecenění dokladu"
press "Uložení zápisu"
expect table poh1r material pocet cena kcs
  SROUB 10 10 100
  SROUB 10  9  90
