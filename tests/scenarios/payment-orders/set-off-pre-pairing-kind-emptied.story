# A set-off's pre-pairing takes the set-off kind that the paired invoice's kind names; an invoice whose kind names
# none empties the set-off's kind, and the save refuses the set-off until a kind is chosen.
given cisico ico=25063677 nazev="Alfa s.r.o."
change cisdokl druh=FVO set drzapzap=""
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=26100002 druh=FVO datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  500 0
open Zap1
press "Nový zápis"
choose "P/V" P
type "Druh" ZOV
type "Č.zápočtu" Z-1
type "Započteno" 10.3.2026
type "Variab.symbol" 26100001
press "FAK.."
press "OK"
expect "Druh" ZP
expect "Částka Kč" "1 000,00"
press "Uložení zápisu"

# The invoice of goods names no set-off kind: the kind that the set-off had is emptied.
press "Nový zápis"
choose "P/V" P
type "Druh" ZOV
type "Č.zápočtu" Z-2
type "Započteno" 10.3.2026
type "Variab.symbol" 26100002
press "FAK.."
press "OK"
expect "IČO" 25063677
expect "Částka Kč" "500,00"
expect "Druh" ""
press "Uložení zápisu"
expect message "Druh dokladu nemůže být prázdný!"
expect table zapoc1 doklad druh kcs
  Z-1 ZP 1000.00
type "Druh" ZP
press "Uložení zápisu"
expect table zapoc1 doklad druh ico kcs variabil
  Z-1 ZP 25063677 1000.00 26100001
  Z-2 ZP 25063677  500.00 26100002
