# A tax typed by hand that its base does not give is questioned each time the base is left, until the user lets it go.
include customer.steps
open Poh1
press "Nová faktura"
choose "bez řádků (z Pohledávek)"
press "OK"
type icoodb 25063677
page "Rozpis"
type zaklad22 1000
expect dan22 "210,00"
type dan22 209
type zaklad22 2000
answer "částku daně v základní sazbě?" Ne
expect dan22 "209,00"
type zaklad22 2000
answer "částku daně v základní sazbě?" Ne
expect dan22 "209,00"
expect "K úhradě" "2 209,00"
type zaklad22 2000
answer "částku daně v základní sazbě?" Ano
expect dan22 "420,00"
# A tax that its base gives asks nothing.
type zaklad22 2000
expect "K úhradě" "2 420,00"
press "Uložení zápisu"
expect table poh1 zaklad22 dan22 kcs
  2000.00 420.00 2420.00
