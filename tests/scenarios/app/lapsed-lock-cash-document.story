# On the server, a cash receipt's correction begun before the server restarted does not overwrite what another
# workstation saved meanwhile: its save is refused with a message that says so, the entries stay on screen and
# nothing is stored.
needs postgres
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type "Účel platby" "Tržba"
type zaklad22 100
press "Uložení zápisu"
press "Oprava dokladu"
type "Účel platby" "Jedna"
server restart

workstation 2
open Poklad
page "Přehled"
row 1
press "Oprava dokladu"
page "Doklad"
expect "Č.dokladu" P2600001
type "Účel platby" "Dva"
press "Uložení zápisu"
expect table poklad doklad obsah
  P2600001 Dva

workstation 1
press "Uložení zápisu"
expect message "jiná pracovní stanice"
expect "Účel platby" "Jedna"
expect table poklad doklad obsah
  P2600001 Dva
press "Obnovení původního stavu"
expect "Účel platby" "Dva"
