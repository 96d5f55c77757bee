# A rate emptied in the row's detail leaves the amount outside VAT; one emptied in the grid becomes the zero rate when
# the cell is left.
include customer.steps
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Služba"
type kcs 100
type "DPH" ""
expect "DPH" 0
press "Nový řádek"
type "Text" "Poplatek"
type kcs 50
press "Detail řádku"
type "DPH" ""
expect "DPH" ""
press "Detail řádku"
press "Uložení zápisu"
# A text row without a rate is asked about before the save.
answer "Textové řádky nemají zadanou sazbu DPH" Enter
expect table poh1r nazev dan
  Služba    0
  Poplatek ""
