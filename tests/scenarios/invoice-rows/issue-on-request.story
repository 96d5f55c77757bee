# Packaging is offered before the save; the goods of a stored invoice are issued by its button.
include customer.steps
include cards.steps
open SklKarta
press "Nový zápis"
type "Označení" KRABICE
type "Název" Krabice
type "Stav" 50
type "Cena 1" 7
tick "Obal"
screenshot stock-card
press "Uložení zápisu"
page "Přehled"
screenshot stock-cards
find KNIHA
page "Kusovník"
press "Nový řádek"
type "Označení" KRABICE
type "Množství" "0,5"
press "Uložení zápisu"
change sklkarta oznaceni=SADA set idmk=0

open Fak1
include stock-invoice.steps
key Ctrl+R
type "Označení" KNIHA
type "Počet" 3
key Ctrl+R
type "Označení" SROUB
press "Uložení zápisu"
answer "výpočet obalů a PHE" Ano
expect message "znovu proveďte uložení!"
press "Uložení zápisu"
expect table sklpoh doklad

# Somebody is changing a card.
workstation 2
open SklKarta
press "Oprava zápisu"
workstation 1
press "Vygenerovat výdejku"
expect message "Skladová karta"
workstation 2
press "Obnovení původního stavu"
workstation 1
press "Vygenerovat výdejku"
expect message "Výdejka č. SV2600001 byla vygenerována."
expect table poh1r material pocet kcs vydejka
  KNIHA   3 600 SV2600001
  SROUB   0   0 ""
  KRABICE 2  14 SV2600001
