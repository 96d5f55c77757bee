# The foreign-currency cash book proposes kinds of its own, which keep foreign currencies on an account apart from the
# crown cash desk's and name no revenue for a receipt: the save asks the user to post the receipt's other side.
change kurzy mena=EUR set vnakup=24 vprodej=26
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
expect "Druh" VP
type "Částka" 100
press "Uložení zápisu"
expect message "V zaúčtování dokladu V2600001 chybí účet. Doplňte jej."
expect table uct2r md d kcs
  211100 "" 2400.00
press "Oprava dokladu"
page "Zaúčtování"
row 1
type d 261000
press "Uložení zápisu"
expect table uct2r md d kcs
  211100 261000 2400.00
page "Doklad"

# An expense is a purchase, paid from the same account.
press "Nový doklad"
choose "Výdajový doklad"
choose "Měna" EUR
press "OK"
expect "Druh" VV
type "Částka" 10
press "Uložení zápisu"
expect table uct2r kcs=260 md d
  501000 211100

# The crown cash book keeps its own kinds and account.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type zaklad0 500
press "Uložení zápisu"
expect table uct2r kcs=500 md d
  211000 602000
