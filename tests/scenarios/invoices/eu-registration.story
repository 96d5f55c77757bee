# Under a registration in another EU state the rows take that state's rates, and follow a change of the state.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
choose "Typ" EU
choose "Země registrace" AT
page "Řádky"
press "Nový řádek"
type "Text" "Montáž"
type "DPH" 21
expect message "Sazby DPH jsou následující"
type "DPH" 20
type kcs 1000
press "Nový řádek"
type "Text" "Kniha"
type "DPH" 10
type kcs 100
expect "K úhradě" "1 310,00"

# Another state rewrites the rates slot by slot, and the totals follow before the save.
page "Faktura"
choose "Země registrace" DE
expect "K úhradě" "1 297,00"
page "Řádky"
expect list "Text" "DPH"
  Montáž 19
  Kniha  7
press "Uložení zápisu"
expect table poh1 ex kodsazeu kcs zaklad22 dan22 zaklad5 dan5
  EU DE 1297.00 1000.00 190.00 100.00 7.00
