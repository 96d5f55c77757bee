# A partner name that the partners lack opens their picker on an ordinary cash document, and nothing on a simplified
# one. How a stored document was made, no record keeps: it counts as ordinary.
given cisico ico=25063677 nazev="Alfa s.r.o."
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Od koho/komu - Název firmy" "Beta a.s."
expect window "Vyhledejte firmu:"
press "Storno"
expect "Od koho/komu - Název firmy" "Beta a.s."
expect "IČO" ""
type "Od koho/komu - Název firmy" "Alfa s.r.o."
expect "IČO" 25063677
press "Obnovení původního stavu"

press "Nový doklad"
choose "Zjednodušený příjmový doklad"
type "21 %" 121
press "OK"
type "Druh" PP
type "Od koho/komu - Název firmy" "Gama v.o.s."
expect "Od koho/komu - Název firmy" "Gama v.o.s."
expect "IČO" ""
press "Uložení zápisu"

press "Oprava dokladu"
type "Od koho/komu - Název firmy" "Delta s.r.o."
expect window "Vyhledejte firmu:"
press "Storno"
press "Obnovení původního stavu"
