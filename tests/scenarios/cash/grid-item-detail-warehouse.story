# An item's detail shows and takes its warehouse, from the register of warehouses.
given cisskl sklad=S1 nazev="Hlavní sklad"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Položky"
# A document of one item takes that item from its header as it is saved; a second item leaves the first its own.
press "Nový řádek"
type zaklad22c 500
row 1
press "Detail řádku"
type "Sklad" S1
press "Uložení zápisu"
expect table pokladr sklad
  S1
  ""
