# Under a registration in another EU state whose country is not given yet, the row's detail takes no rate at all, not
# even zero, blank or exempt: the country comes first. The grid takes those three without asking.
include customer.steps
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
choose "Typ" EU
page "Řádky"
press "Nový řádek"
type "Text" "Montáž"
type kcs 1000
type "DPH" 25
expect message "Není vyplněna země registrace"
type "DPH" 0
type "DPH" os

press "Detail řádku"
type "DPH" 0
expect window "Sazby DPH"
expect message "Není vyplněna země registrace"
type "DPH" ""
expect message "Není vyplněna země registrace"
type "DPH" os

press "Detail řádku"
type "DPH" ""
expect list "Text" "DPH"
  Montáž 0
