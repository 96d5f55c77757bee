# A kind left empty and a partner name that the register lacks open their pickers.
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set vnakup=24 vprodej=26
open Poklad_z
press "Nový doklad"
choose "Výdajový doklad"
choose "Měna" EUR
press "OK"
type "Druh" ""
expect window "Vyhledejte druh dokladu:"
press "OK"
expect "Druh" PFP
type "Od koho/komu" "Beta a.s."
expect window "Vyhledejte firmu:"
press "Storno"
expect "Od koho/komu" "Beta a.s."
expect "IČO" ""
type "Od koho/komu" "Alfa s.r.o."
expect "IČO" 25063677
