# On the set-off page the search buttons answer to their own letters, F, Z, O, P and J, wherever the focus is on the
# page, also where the main menu has a menu of the same letter; a letter that the page does not use opens the menu.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  1000 0
open Zap1
press "Nový zápis"
choose "P/V" P
type "Druh" ZP
type "Č.zápočtu" Z-1
type "Započteno" 10.3.2026
write "Variab.symbol" 26100001
key Alt+F
expect window "Vyhledejte variabilní symbol:"
screenshot set-off-alt-f
press "OK"
expect "IČO" 25063677
expect "Částka Kč" "1 000,00"
expect "Druh" ZP
write "Název firmy" "Alfa s.r.o."
key Alt+Z
expect window "Vyhledejte variabilní symbol:"
press "Storno"
write "Č.zápočtu" Z-1
key Alt+P
expect window "Vyhledejte variabilní symbol"
press "Storno"
write "Středisko" ""
key Alt+O
expect window "Vyhledejte variabilní symbol:"
press "Storno"
press "Uložení zápisu"
expect table zapoc1 doklad druh ico kcs variabil
  Z-1 ZP 25063677 1000.00 26100001

# "B" is no letter of the page: the menu "Banka" opens, and its entry opens its register.
key Alt+B
choose "Bankovní výpisy"
expect window "Bankovní výpisy"
