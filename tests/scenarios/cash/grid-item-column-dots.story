# In tax records an item's journal column of dots alone, as an emptied column shows, is taken without a look-up.
company tax-records
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad0 300
page "Položky"
row 1
type "Sloupec" ".."
type "Sloupec" "3.01."
press "Uložení zápisu"
expect table pokladr sloupec
  3.01.
