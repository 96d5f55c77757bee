# A set-off's partner: the number or the name found in the register fills the other field only where it is empty, and
# a name that is not there opens the register, which also finds the partners whose names contain what follows "*".
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisico ico=11111111 nazev="Beta a.s."
open Zap1
press "Nový zápis"
choose "P/V" V
type "Druh" ZP
expect window "Vyhledejte druh dokladu:"
press "OK"
expect "Druh" ZV
type "Název firmy" "Vlastní název"
expect window "Vyhledejte firmu:"
press "Storno"
expect "Název firmy" "Vlastní název"
type "IČO" 25063677
expect "Název firmy" "Vlastní název"
type "IČO" ""
type "Název firmy" "Beta a.s."
expect "IČO" 11111111
type "IČO" ""
type "Název firmy" "*ETA"
screenshot set-off-partner-picker
press "OK"
expect "IČO" 11111111
expect "Název firmy" "Beta a.s."
