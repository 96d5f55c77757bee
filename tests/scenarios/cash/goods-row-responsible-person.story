# A goods row's detail names the person responsible for the row, chosen from the staff register; the row keeps the
# personal number.
given perzon oscislo=101 prijmeni=Novák jmeno=Jan
given perzon oscislo=102 prijmeni=Svobodová jmeno=Eva
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "Účel platby" "Nákup do dílny"
type zaklad22 1000
page "Řádky"
press "Nový řádek"
type "Název" "Židle"
type "Množství NJ" 2
type "Cena NJ" 250
press "Detail řádku"
choose "Referent" 102
expect "Referent" 102
press "Uložení zápisu"
expect table pokladrr nazev oscislo
  Židle 102
