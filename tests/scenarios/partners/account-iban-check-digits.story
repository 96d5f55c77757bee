# A partner's IBAN whose check digits fail is nobody's account: the save refuses it in the words of the payment
# order's card, in its cell, and what the user typed stays there to be mended.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1
open CisIco
page "Bankovní účty"
press "Oprava zápisu"
press "Nový řádek"
type "Účet" 19-2000145399/0800
tick "Hlavní"
press "Nový řádek"
type "Účet" 125/0800
answer "formálně chybné" Ne
type "IBAN" DE00370400440532013000
press "Uložení zápisu"
expect message "IBAN DE00370400440532013000 nemá správné kontrolní číslice."
expect focus "IBAN"
expect "IBAN" DE00370400440532013000
expect table cisicobu ucet iban
type "IBAN" DE89370400440532013000
press "Uložení zápisu"
expect table cisicobu ucet iban
  19-2000145399/0800 CZ6508000000192000145399
  125/0800           DE89370400440532013000
