# The reverse-charge code of a goods row, in the grid and in the detail: a code of the register is taken; another
# opens the register's picker, whose choice is written, and which may be left with the typed code kept.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Řádky"
press "Nový řádek"
type "Název" "Mobil"
type "Kód PDP" 14
type "Kód PDP" 99
screenshot cash-goods-supply-code-picker
expect window "Vyhledejte:"
press "Storno"
expect "Kód PDP" 99
type "Kód PDP" 98
row 1 "Kód"
press "OK"
expect "Kód PDP" 1
press "Detail řádku"
type "Kód PDP" 97
expect window "Vyhledejte:"
press "Storno"
expect "Kód PDP" 97
type "Kód PDP" 14
press "Uložení zápisu"
expect table pokladrr nazev predapo
  Mobil 14
