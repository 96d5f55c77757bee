# A user restricted to one cash register and to one kind of expenditure sees and writes only those.
given pokladny uct=2 nazev="Prodejna" mena=CZK
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type zaklad0 500
press "Uložení zápisu"

user pokladni 60 Uct=0
setting nVrkPokladny 2
setting cVrkPokladny 2
setting cVrkPokladV PV
open Poklad
expect list "Doklad"
press "Nový doklad"
expect "Pokladna" "2  Prodejna"
screenshot cash-new-document
choose "Výdajový doklad"
press "OK"
expect "Pokladna" 2
type "Druh" PFP
expect list "Druh"
  PV
press "OK"
expect "Druh" PV
type zaklad0 100
press "Uložení zápisu"
expect disabled "Zaúčtování"
page "Přehled"
expect list "Pokladna" "Doklad" "P/V"
  2 P2600002 V
press "První doklad"
expect disabled "Zaúčtování"

# The administrator sees the documents of both registers.
user správce
open Poklad
expect list "Pokladna" "Doklad"
  1 P2600001
  2 P2600002
