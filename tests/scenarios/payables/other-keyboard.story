# The keyboard goes through an other payable in the order of its entry: the partner, the amount and the symbol, the
# subject, then how and when it is paid.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr="Převodní příkaz"
open Zav2
press "Nový zápis"
type "Druh" OP
type "IČO" 25063677
expect focus kdo
pass "Věřitel"
expect focus kcs
pass kcs
expect focus variabil
pass variabil
expect focus predmet
pass predmet
expect focus "Kon.symbol"
pass "Kon.symbol"
expect focus "Splatnost"
pass "Splatnost"
expect focus "Forma úhrady"
pass "Forma úhrady"
expect focus "Aktivita"
pass "Aktivita"
expect focus pripad
press "Obnovení původního stavu"
