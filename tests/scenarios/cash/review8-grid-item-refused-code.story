# A code that the items grid refuses puts back the code that the cell had, as the journal column does, and the cell
# keeps the focus: a centre, an account, a change type.
setting lVrkPovolitPap ano
given papzmeny zmena=ZMD1 nazev="Pořízení majetku" lmd=ano lpok=ano
given papzmeny zmena=ZD1 nazev="Úbytek majetku" lmd=ne lpok=ano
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
type "Změna MD" ZMD1
type "Změna MD" ZD1
expect message "Zadejte typ změny z číselníku typu změn"
expect "Změna MD" ZMD1
