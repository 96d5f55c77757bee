# A purchase of two items, the second with its goods rows; the header sums the items, and each row is posted.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "Účel platby" "Nákup do dílny"
type zaklad22 1000
page "Položky"
screenshot cash-items
expect list "Účel platby" "Částka Kč"
  "" "1 210,00"
type "Účel platby" "Nářadí"
press "Nový řádek"
type "Účel platby" "Židle"
type zaklad22c 600
expect "Celkem Kč" "1 936,00"
page "Řádky"
press "Nový řádek"
type "Název" "Židle kancelářská"
type "Množství NJ" 2
type "Cena NJ" 250
expect "Celkem" "500,0000"
type "DPH" 15
expect message "Na řádku máte nepovolenou sazbu DPH!"
type "DPH" 21
press "Nový řádek"
type "Název" "Podložka"
type "Množství NJ" 1
type "Cena NJ" 100
type "MD" 501000
press "Nový textový řádek"
expect focus "Název"
keys "Dodáno na dílnu"
key Return
screenshot cash-goods-rows
press "Uložení zápisu"
expect table poklad kcs zaklad22 dan22
  1936.00 1600.00 336.00
expect table pokladr poznamka kcs
  Nářadí 1210.00
  Židle   726.00
expect table pokladrr nazev typ pocetnj cenanj cenarad dan
  "Židle kancelářská" 1 2 250 500.00 21
  Podložka            1 1 100 100.00 21
  "Dodáno na dílnu"   0 0   0   0.00 ""
expect table uct2r md d kcs
  501000 211000 1000.00
  343021 211000  210.00
  501000 211000  500.00
  501000 211000  100.00
  343021 211000  126.00

# An item goes with its goods rows.
press "Oprava dokladu"
page "Položky"
row 2
press "Vymazání řádku"
press "Uložení zápisu"
expect table pokladr poznamka kcs
  Nářadí 1210.00
expect table pokladrr nazev
expect table poklad kcs
  1210.00

# Rows that come to more than the document are saved only when the user agrees.
press "Oprava dokladu"
page "Řádky"
press "Nový řádek"
type "Název" "Skříň"
type "Množství NJ" 1
type "Cena NJ" 2000
press "Uložení zápisu"
answer "Součet řádků je větší než částka za doklad celkem. Rozdíl je 1210,00." Ne
expect table pokladrr nazev
press "Vymazání řádku"
press "Uložení zápisu"
