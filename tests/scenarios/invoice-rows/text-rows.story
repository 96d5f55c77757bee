# Rows are typed without the mouse, the totals follow each cell, and a row takes only what the invoice admits.
include customer.steps
given cisstred stred=10 nazev=Dílna
given cisstred stred=20 nazev=Obchod
open Poh1
include text-invoice.steps
expect "K úhradě" "12 100,00"
type "Středisko" 10
key Ctrl+R
expect focus "Text"
keys "Příručka"
key Return
keys 15
key Return
expect message "12%    1. snížená sazba DPH"
expect focus "DPH"
type "DPH" "12,0"
keys 500
key Return
expect "K úhradě" "12 660,00"
type "D" 999999
expect message "Zadejte účet z účetní osnovy"
type "D" 604000
type "Typ" ZZ
expect message "Nepovolený typ daňového dokladu"
type "Typ" ""
key Ctrl+R
type "Text" "Omyl"
type kcs 1
expect hidden "Označení" "Počet"
row 1
press "Vymazání řádku"
expect list "Poř.č." "Text" "Středisko"
  1 Příručka 10
  2 Omyl     10
expect "K úhradě" "561,21"

# A header's centre goes into the rows that held its former one.
type "Text" "Příručka"
type "Středisko" ""
page "Faktura"
type stred 20
answer "Promítnout změnu do řádků" Ano
press "Uložení zápisu"
expect table uct2r md d kcs stred
  311000 604000 500.00 20
  311000 602000   1.00 10
  311000 343021   0.21 20
  311000 343012  60.00 20

# A rate that the day of supply has left behind is replaced before the save.
change poh1r pc=1 set dan=15
press "Oprava faktury"
press "Uložení zápisu"
answer "Přejete si sazbu 15 % nahradit sazbou 12 %?" Ano
press "Uložení zápisu"
expect table poh1r dan
  12
  21
