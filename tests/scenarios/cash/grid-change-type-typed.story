# An item's change types are typed in the grid as codes. A code that is not a change type of its side is refused:
# a credit-side type in "Změna MD", a debit-side one in "Změna D"; a type of the side is taken.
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
type "Změna MD" ZD1
expect message "Zadejte typ změny z číselníku typu změn"
expect focus "Změna MD"
type "Změna MD" ZMD1
type "Změna D" ZMD1
expect message "Zadejte typ změny z číselníku typu změn"
type "Změna D" ZD1
press "Uložení zápisu"
expect table pokladr typzmenymd typzmenyd
  ZMD1 ZD1
  "" ""
