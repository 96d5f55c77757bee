# An unknown centre left in its field is refused by the save in the invoice's own words, in its turn; in the trade
# edition the job is not looked up.
setting llParKoltObchod ano
restart
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Fak1
press "Nová faktura"
choose "textová faktura"
press "OK"
type icoodb 25063677
type "Středisko" QQ
expect window "Vyhledejte středisko:"
press "Storno"
type "Zakázka" Z9
expect window "Vyhledejte zakázku:"
press "Storno"
page "Řádky"
press "Nový řádek"
type "Text" "Montáž"
type kcs 1000
press "Uložení zápisu"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect table poh1 doklad
page "Faktura"
type "Středisko" ""
answer "Promítnout změnu do řádků" Ne
press "Uložení zápisu"
expect table poh1 doklad stred zakazka kcs
  26100001 "" Z9 1210.00
