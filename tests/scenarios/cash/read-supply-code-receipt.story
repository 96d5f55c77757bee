# A cash receipt's supply code opens only for the types that allow one, is emptied by a type that allows none, shows its
# longest text whole on its own line under its label, and an expenditure never shows it.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
expect "Typ" D1
expect disabled "Kód plnění"

choose "Typ" U1
expect enabled "Kód plnění"
expect options "Kód plnění"
  nevyplněn
  "0 dodání zboží do jiného člen.státu osobě reg.k dani v jiném čl.státě(§13,odst.1a2)"
  "1 přemístění obch.maj.plátcem do jiného člen.státu(§13,odst.6)"
  "2 dodání zboží uvnitř ES formou třístran.obchodu(§17)"
  "3 poskytování služeb s místem plnění v EU (§9 odst.1)"
choose "Kód plnění" 0
expect kodpln "0"
expect whole "Kód plnění"
screenshot read-supply-code-receipt-longest

# D1 takes no code: the field closes and loses it; U6 opens it again, empty, and leaving it empty asks nothing.
choose "Typ" D1
expect disabled "Kód plnění"
expect kodpln ""
choose "Typ" U6
expect enabled "Kód plnění"
expect kodpln ""
pass "Kód plnění"
choose "Kód plnění" 3
type zaklad0 1000
press "Uložení zápisu"
expect table poklad pv ex kodpln
  P U6 3
expect kodpln "3"
expect whole "Kód plnění"

# The next receipt starts from the type and the code last used.
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
expect "Typ" U6
expect kodpln "3"
expect enabled "Kód plnění"
press "Obnovení původního stavu"

# A kind of receipts with its own type and code gives both to a new receipt.
change cisdokl druh=POV set ex2=U5 kodpln2=2
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" POV
expect "Typ" U5
expect kodpln "2"
expect enabled "Kód plnění"
press "Obnovení původního stavu"

# An expenditure has no supply code at all.
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
expect hidden "Kód plnění"
screenshot read-supply-code-expenditure

# Tax records keep the supply code of a receipt as full books do.
company tax-records
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
choose "Typ" PO
expect enabled "Kód plnění"
choose "Kód plnění" 0
expect whole "Kód plnění"
