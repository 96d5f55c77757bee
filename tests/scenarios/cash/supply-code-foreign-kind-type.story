# In the foreign-currency cash book a kind whose VAT type takes no supply code empties the receipt's code, whether the
# kind is typed or chosen again in the picker.
change kurzy mena=EUR set vnakup=24 vprodej=26
change cisdokl druh=VP set d=602000 ex2=OS
change cisdokl druh=PP set ex2=OS
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Druh" VP
choose "Typ" U1
choose "Kód plnění" 1
pick "Druh"
expect window "Vyhledejte druh dokladu:"
press "OK"
expect "Druh" VP
expect "Typ" OS
expect disabled "Kód plnění"
expect kodpln ""

choose "Typ" U1
choose "Kód plnění" 1
type "Druh" PP
expect "Typ" OS
expect kodpln ""
type "Druh" VP
type "Částka" 10
press "Uložení zápisu"
expect table poklad_z pv druh ex kodpln
  P VP OS ""
