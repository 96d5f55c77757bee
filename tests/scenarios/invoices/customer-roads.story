# Whichever way the customer is chosen, by number, by name or in the picker, the invoice takes his address.
given cisico ico=25063677 nazev="Alfa s.r.o." ulice="Dlouhá 5" misto=Brno splatdnu=14
given cisico ico=45274649 nazev="Beta a.s." ulice="Krátká 1" misto=Olomouc splatdnu=30
given cisico ico=60193336 nazev="Gama v.o.s." ulice="Široká 9" misto=Zlín splatdnu=7
open Poh1
press "Nová faktura"
press "OK"
type "Odběratel" 25063677
expect "Splatnost" 24.03.2026
type "Název firmy" "Beta a.s."
expect "Odběratel" 45274649
expect "Splatnost" 09.04.2026
page "Řádky"
press "Nový řádek"
type kcs 100
press "Uložení zápisu"
expect table poh1 icoodb nazodb i_ulice i_misto
  45274649 "Beta a.s." "Krátká 1" Olomouc

press "Oprava faktury"
page "Faktura"
type "Odběratel" 99
expect window "Vyhledejte firmu:"
find Gama
press "OK"
expect "Název firmy" "Gama v.o.s."
press "Uložení zápisu"
expect table poh1 icoodb nazodb i_ulice i_misto splatnost
  60193336 "Gama v.o.s." "Široká 9" Zlín 17.03.2026
