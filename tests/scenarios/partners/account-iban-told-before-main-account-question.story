# The card's warnings all come before the main account's question, which asks whether to save: an IBAN typed with
# failing check digits is told first, and the user is left in its cell whatever he answers.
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
expect message "IBAN DE00370400440532013000 nemá správné kontrolní číslice."
answer "Žádný účet není označený jako hlavní. Přejete si uložit?" Ano
expect focus "IBAN"
expect table cisicobu ucet iban
