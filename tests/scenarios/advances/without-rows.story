# An advance invoice without rows is totalled from its typed breakdown, and is not copied.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová faktura"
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

# A tax typed by hand gives way to the one that its base gives only when the user says so.
press "Oprava faktury"
page "Rozpis"
type dan5 130
type zaklad5 1100
answer "Přejete si přepočítat částku daně ve snížené sazbě?" Ne
expect dan5 "130,00"
type zaklad22 600
answer "Přejete si přepočítat částku daně v základní sazbě?" Ano
expect dan22 "126,00"
press "Uložení zápisu"
expect table poh3 doklad kcs dan5 dan22
  26200001 1956.00 130.00 126.00
