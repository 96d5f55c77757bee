# A refused save leaves the receipt unrounded as it was typed, and the next save rounds it once.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type zaklad22 100.50
type "Druh" ""
press "Uložení zápisu"
expect message "Druh dokladu nemůže být prázdný!"
expect "Celkem Kč" "121,61"
expect zaklad0 "0,00"
type "Druh" PP
press "Uložení zápisu"
expect table poklad kcs zaklad0 zaokrouh
  122.00 0.39 0.39
