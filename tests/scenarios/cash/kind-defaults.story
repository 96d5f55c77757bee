# A kind chosen on a new document brings its VAT type and claim, and the totals follow: a transfer outside VAT has none.
change cisdokl druh=PVP set ex2=OS narok2=0
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
expect "Typ" "D1  Daňový doklad - tuzemské zdanitelné plnění"
expect "Nárok" "1 - je nárok na odpočet"
type zaklad22 1000
expect "Celkem Kč" "1 210,00"
type "Druh" PVP
expect "Typ" "OS  Ostatní doklad mimo DPH"
expect "Nárok" "0 - nevstupují do daňového přiznání"
expect disabled zaklad22
screenshot cash-kind-defaults
type zaklad0 500
expect "Celkem Kč" "500,00"
press "Uložení zápisu"
expect table poklad druh ex narok zaklad0 zaklad22 dan22 kcs
  PVP OS 0 500.00 0.00 0.00 500.00

# A saved document keeps its VAT type and claim when its kind changes.
press "Oprava dokladu"
type "Druh" PV
press "Uložení zápisu"
expect table poklad druh ex narok kcs
  PV OS 0 500.00

# A receipt takes a supply code only under the seven types of a supply to another member state: the kind's code
# comes with one of them, and a type of the EC sales list alone leaves the code empty and closed.
change cisdokl druh=PP set ex2=U6 kodpln2=2
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
expect "Typ" "U6  Třístranný obchod - dodání zboží"
expect kodpln 2
expect enabled kodpln
choose "Typ" SH
expect kodpln ""
expect disabled kodpln
screenshot cash-receipt-supply-code
choose "Typ" U1
expect enabled kodpln
