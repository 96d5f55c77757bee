# A receipt to a partner saved as it was typed: its number, its journal lines and the cash register's balance.
given cisico ico=45274649 nazev="Beta a.s." dic=CZ45274649
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type "IČO" 45274649
type "Účel platby" "Tržba"
type zaklad22 1000
press "Uložení zápisu"
expect table poklad doklad ico kcs zaklad22 dan22
  P2600001 45274649 1210.00 1000.00 210.00
expect table uct2r md d kcs
  211000 602000 1000.00
  211000 343021  210.00
expect shown "Stav pokladny 1:  1 210,00 CZK"
