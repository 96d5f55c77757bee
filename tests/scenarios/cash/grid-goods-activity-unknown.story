# An activity that the register lacks, typed into the goods rows grid, is told and emptied, and the cell keeps the
# focus.
given cisakt aktivita=A1 popisakt="Výroba"
given cisakt aktivita=A2 popisakt="Prodej"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
type "Aktivita" A1
page "Řádky"
press "Nový řádek"
type "Název" "Židle"
type "Aktivita" X9
expect message "Zadejte aktivitu z číselníku aktivit"
expect "Aktivita" ""
expect focus "Aktivita"
type "Aktivita" A2
press "Uložení zápisu"
expect table pokladrr nazev aktivita
  Židle A2
