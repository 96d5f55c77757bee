# The card's own checks run first, in their order: two numbered accounts of which none is main are asked about before
# an IBAN that fails its check digits is refused, as the account rule is the card's own and the IBAN's is added after.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1
open CisIco
page "Bankovní účty"
press "Oprava zápisu"
press "Nový řádek"
type "Účet" 19-2000145399/0800
press "Nový řádek"
type "Účet" 125/0800
answer "formálně chybné" Ne
type "IBAN" DE00370400440532013000
press "Uložení zápisu"
answer "Žádný účet není označený jako hlavní. Přejete si uložit?" Ano
expect message "IBAN DE00370400440532013000 nemá správné kontrolní číslice."
expect focus "IBAN"
