# An advance invoice without rows is totalled from its typed breakdown, and is not copied.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová zálohová faktura"
choose "bez řádků (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
expect disabled "Řádky"
page "Rozpis"
type zaklad5 1000
expect dan5 "120,00"
type zaklad22 500
expect "K úhradě" "1 725,00"
press "Uložení zápisu"
expect table poh3 doklad typfa kcs dan5 dan22
  26200001 6 1725.00 120.00 105.00
press "Kopie zápisu"
expect message "Zálohovou fakturu nelze kopírovat!"
