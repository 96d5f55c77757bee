# Retentions keep their percentage, base and amount in step, and leave the posting as it is.
include customer.steps
setting lVrkPozastavky ano
open Poh1
include text-invoice.steps
page "Pozastávky"
press "Nový řádek"
expect focus "%"
type "%" -1
expect message "Hodnota musí být větší než 0"
type "%" 10
expect "Pozastávka CZK" "1 210,00"
type "z částky" 10000
answer "Přejete si přepočítat pozastávku?" Ne
expect "%" "12,10"
press "Nový řádek"
expect "z částky" "10 000,00"
type "Pozastávka CZK" -5
expect message "stejné znaménko"
type "Pozastávka CZK" 11000
expect message "Celková hodnota pozastávek je větší než Celkem za fakturu"
untick "Blokovat"
type "Pozastávka CZK" 500
expect "Celkem bez pozastávek" "10 390,00"
screenshot retentions
press "Uložení zápisu"
expect table poh1 pozas pozasc pozas2 pozasc2
  1210 1210 1710 1710
expect table uct2r md d kcs
  311000 602000 10000.00
  311000 343021  2100.00
row 1
press "Vymazání řádku"
press "Uložení zápisu"
expect table poh1 pozas pozas2
  0 500
