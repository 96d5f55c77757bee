# In the foreign-currency cash book the kind picker gives a receipt the kind's supply code, also when it returns the
# kind that the receipt already has.
change kurzy mena=EUR set vnakup=24 vprodej=26
change cisdokl druh=VP set d=602000 kodpln2=3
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
expect kodpln "3"
