# The customer number is checked for a twin where it is typed, not again by the save: a partner kept with the customer
# number of another, as older data may have him, is saved when the user mends only his name.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 zakcislo=Z100
given cisico ico=45274649 nazev="Beta a.s." censkup=1 zakcislo=Z100
open CisIco
page "Karta"
expect "IČO" 25063677
press "Oprava zápisu"
type "Název" "Alfa a.s."
press "Uložení zápisu"
expect table cisico ico=25063677 nazev zakcislo
  "Alfa a.s." Z100
