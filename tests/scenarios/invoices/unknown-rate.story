# A row at a rate that the day does not know stops the save, until the rate is corrected.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include invoice.steps
change poh1r set dan=17
press "Oprava faktury"
page "Řádky"
type kcs 1100
press "Uložení zápisu"
expect message "V řádcích se vyskytují neplatné sazby DPH."
type kcs 1200
press "Uložení zápisu"
expect message "V řádcích se vyskytují neplatné sazby DPH."
type "DPH" 21
press "Uložení zápisu"
expect table poh1 kcs dan22
  1452.00 252.00
