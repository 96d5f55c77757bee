# The answer to a copy's repricing question holds for the window's invoices until the next copy: after Yes, a change
# of customer on a later invoice tells of its repricing too; after No it is silent again.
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
press "Uložení zápisu"
include stock-invoice.steps
key Ctrl+R
type "Označení" SROUB
type "Počet" 1
page "Faktura"
type icoodb 45274649
expect message "Bylo provedeno přecenění dokladu"
press "Uložení zápisu"
press "Kopie zápisu"
answer "Chcete přepočítat ceny v kopii dokladu." Ne
page "Faktura"
type icoodb 25063677
press "Uložení zápisu"
expect table poh1r material pocet cena
  SROUB 10 10
  SROUB 10 10
  SROUB  1  9
  SROUB  1 10
