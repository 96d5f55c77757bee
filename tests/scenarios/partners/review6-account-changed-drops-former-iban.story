# A partner's account number retyped as one that gives no IBAN of its own (here a number whose check digits fail,
# which the user accepts) must not keep the IBAN of the number it replaces: a payment by that IBAN would go to the
# former account.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1
open CisIco
page "Bankovní účty"
press "Oprava zápisu"
press "Nový řádek"
type "Účet" 19-2000145399/0800
expect "IBAN" CZ6508000000192000145399
type "Účet" 125/0800
answer "Zadané číslo účtu je formálně chybné. Chcete ho opravit?" Ne
expect "IBAN" ""
