# The supply code of a receipt shows its longest text whole, on its own line under its label, and the card still fits
# the screen, in the crowns and in the foreign-currency cash book.
change kurzy mena=EUR set vnakup=24 vprodej=26
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
choose "Typ" U1
pass "Nárok"
expect focus "Kód plnění"
choose kodpln 0
expect whole "Kód plnění"
screenshot cash-supply-code

open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Druh" VP
choose "Typ" U1
choose "Kód plnění" 0
expect whole "Kód plnění"
screenshot foreign-cash-supply-code
