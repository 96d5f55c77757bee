# An item's detail offers the change types of either side under the one label "Typ změny MD / D"; Delete empties them.
setting lVrkPovolitPap ano
given papzmeny zmena=ZMD1 nazev="Pořízení majetku" lmd=ano lpok=ano
given papzmeny zmena=ZD1 nazev="Úbytek majetku" lmd=ne lpok=ano
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Položky"
# A document of one item takes that item from its header as it is saved; a second item leaves the first its own.
press "Nový řádek"
type zaklad22c 500
row 1
press "Detail řádku"
choose typzmenymd ZMD1
choose typzmenyd ZD1
screenshot cash-item-detail-change-types
expect shown "Typ změny MD / D"
key Delete
expect typzmenyd ""
press "Uložení zápisu"
expect table pokladr typzmenymd typzmenyd
  ZMD1 ""
  "" ""
