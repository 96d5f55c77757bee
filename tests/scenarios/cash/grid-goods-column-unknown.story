# In tax records a journal column that the definition lacks, typed into the goods rows grid, is told under the
# window's caption and the column of entry comes back; an empty column, or one of dots alone, is taken as it is.
company tax-records
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad0 300
page "Řádky"
press "Nový řádek"
type "Název" "Židle"
type "Sloupec" "3.01."
type "Sloupec" "9.99."
expect window "Pokladní deník"
expect message "Zadejte sloupec z definice příjmů/výdajů"
expect "Sloupec" "3.01."
expect focus "Sloupec"
type "Sloupec" ".."
type "Sloupec" ""
type "Sloupec" "3.01."
press "Uložení zápisu"
expect table pokladrr nazev sloupec
  Židle 3.01.
