# A creditor who is not in the partners opens their picker; what a fast typist types on while it opens goes into its
# search, in order, and nothing of it is lost.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisico ico=27082440 nazev="Beta a.s."
given cisico ico=45274649 nazev="Gama spol. s r.o."
open Zav2
press "Nový zápis"
type "Druh" OP
hurry "Věřitel" Zeta Bet
expect window "Vyhledejte firmu:"
screenshot typed-ahead-picker
expect current "IČO" 27082440
press "OK"
expect "IČO" 27082440
expect "Věřitel" "Beta a.s."
