# The supply code of an invoice follows its type: enabled for a type that needs one, with the list of that type, and
# emptied and disabled when the type is left for one that takes none; the Tab from the code goes on down the column.
include company.steps
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
choose "Typ" SH
pass "Typ"
expect focus "Kód plnění"
expect options "Kód plnění"
  nevyplněn
  "1 přeprava zboží 'call off stock'"
  "2 vrácení zboží nebo oprava chyby 'call off stock'"
  "3 změna předpokl. pořizovatele 'call off stock'"
choose "Kód plnění" 2
pass "Kód plnění"
expect focus "Povolit staré sazby"
choose "Typ" D1
pass "Typ"
expect disabled "Kód plnění"
expect "Kód plnění" ""
choose "Typ" U1
pass "Typ"
expect enabled "Kód plnění"
expect whole "Kód plnění"
