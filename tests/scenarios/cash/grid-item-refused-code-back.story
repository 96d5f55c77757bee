# A code that its register lacks, typed into the items grid, is refused: the cell shows again what it held before and
# keeps the focus, and leaving it then keeps that code.
given cisstred stred=100 nazev=Centrum censkup=0
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Položky"
row 1
type "Středisko" 100
type "Středisko" 999
expect message "Zadejte středisko z Číselníku středisek"
expect "Středisko" 100
expect focus "Středisko"
type "Má dáti" 501000
type "Má dáti" 999999
expect message "Zadejte účet z účetní osnovy"
expect "Má dáti" 501000
expect focus "Má dáti"
pass "Má dáti"
# A document's only item is taken from its header at the save; a second item keeps the first one's own codes.
press "Nový řádek"
type "Základ 21 %" 500
press "Uložení zápisu"
expect table pokladr stred md
  100 501000
  100 ""
