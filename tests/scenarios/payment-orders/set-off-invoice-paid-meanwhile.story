# A set-off whose invoice another workstation pays meanwhile is not saved, and is told what its next save does: a
# set-off's pairing pays nothing by itself, so the invoice is not paid twice.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  1000 0
open Zap1
press "Nový zápis"
choose "P/V" P
type "Druh" ZOV
type "Č.zápočtu" Z-1
type "Započteno" 10.3.2026
type "Variab.symbol" 26100001
press "FAK.."
press "OK"
expect "Částka Kč" "1 000,00"

workstation 2
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 1000.00 ano

workstation 1
press "Uložení zápisu"
expect message "jiné pracovní stanici" "párování v něm zůstane jen poznámkou" not "přeplacen"
expect table zapoc1 doklad
press "Uložení zápisu"
expect table zapoc1 doklad sparovano
  Z-1 ne
expect table poh1 doklad zaplkcs zaplaceno
  26100001 1000.00 ano
