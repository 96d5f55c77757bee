# The card's save checks each run and warn in their order, and any failure refuses the save: a new partner without
# IČO and without name is told of both, one warning after the other, as the bank accounts' card tells all its faults
# at once. The card stops at the first, so that the user mends the IČO and saves only to be told of the name.
open CisIco
press "Nový zápis"
type "Název" ""
press "Uložení zápisu"
expect message "IČO nemůže být prázdné!"
expect message "Název nemůže být prázdný!"
