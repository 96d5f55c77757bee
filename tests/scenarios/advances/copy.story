# A copy of an advance invoice is a new one: not cancelled, not paid at a terminal, without its discount.
given cisslev prirazka=S nazev=Sleva proc=-10
include advance.steps
press "Oprava faktury"
page "Řádky"
choose "Přirážka" S
expect "K úhradě" "10 890,00"
page "Platby"
tick "Placeno platebním terminálem"
page "Faktura"
tick "Zrušena"
press "Uložení zápisu"
expect table poh3 doklad kcs zrusena platbapt prirazkapr
  26200001 10890.00 ano ano -10.00

press "Kopie zápisu"
expect "Zrušena" ne
page "Řádky"
expect "K úhradě" "12 100,00"
press failing "Uložení zápisu"
expect table poh3 doklad kcs zrusena platbapt prirazkapr
  26200001 10890.00 ano ano -10.00
  26200002 12100.00 ne ne 0.00
screenshot advance-copy
