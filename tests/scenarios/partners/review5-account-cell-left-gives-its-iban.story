# Whenever a partner's account cell is left holding a number, changed or not, the row's IBAN becomes the number's own:
# an account kept with the IBAN of another account is mended by passing through its number, and so is the partner's
# IBAN where the row is his main account.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 ucet=19-2000145399/0800 iban=CZ6420100000002501129872
given cisicobu ucet=19-2000145399/0800 iban=CZ6420100000002501129872 mena=CZK hlavni=ano
open CisIco
page "Bankovní účty"
press "Oprava zápisu"
row 1 "Účet"
pass "Účet"
expect "IBAN" CZ6508000000192000145399
press "Uložení zápisu"
expect table cisicobu ucet iban
  19-2000145399/0800 CZ6508000000192000145399
expect table cisico ico=25063677 iban
  CZ6508000000192000145399
