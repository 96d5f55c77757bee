# A centre that the register lacks, typed into the goods rows grid, is told and emptied, and the cell keeps the focus.
given cisstred stred=100 nazev=Centrum censkup=0
given cisstred stred=200 nazev=Dílna censkup=0
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
type "Středisko" 100
page "Řádky"
press "Nový řádek"
type "Název" "Židle"
expect "Středisko" 100
type "Středisko" 999
expect message "Zadejte středisko z číselníku středisek"
expect "Středisko" ""
expect focus "Středisko"
type "Středisko" 200
press "Uložení zápisu"
expect table pokladrr nazev stredisko
  Židle 200
