# The card of a payment form names the e-shop's field as the shop is called, and stores what is typed there.
open CisUhr
press "Nový zápis"
type "Forma úhrady" "Kartou online"
type "Název pro Webora" "Platba kartou"
tick "Elektronická platba"
screenshot payment-form-card
press "Uložení zápisu"
expect table cisuhr foruhr="Kartou online" nazev el_plat
  "Platba kartou" ano
