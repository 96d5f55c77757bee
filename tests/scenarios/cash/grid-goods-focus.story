# The goods rows page puts the focus on the designation of the goods: when it is shown, and after each switch between
# the grid and the row's detail.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Řádky"
press "Nový řádek"
expect focus "Sklad"
type "Název" "Židle"
page "Doklad"
page "Řádky"
expect focus "Označení"
press "Detail řádku"
expect focus "Označení"
press "Detail řádku"
expect focus "Označení"
