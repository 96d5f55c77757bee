# A picker answers only with a record, and one over an empty list can be left.
open CisAkt
key Ctrl+N
keys MONT
key Return
keys Montáž
key Return
pick "Středisko"
expect window "Vyhledejte středisko:"
expect disabled OK
key Esc
expect window "Číselník aktivit"
expect "Středisko" ""

given cisstred stred=20 nazev=Sklad censkup=0
pick "Středisko"
press OK
expect "Středisko" 20
