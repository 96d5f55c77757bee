# In the foreign-currency cash book a receipt's supply code opens only for the types that allow one and shows its
# longest text whole beside its label; an expenditure hides it, and a new receipt takes the code last used only after a
# receipt whose type allows one.
change kurzy mena=EUR set vnakup=24 vprodej=26
change cisdokl druh=VP set d=602000
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Druh" VP
expect "Typ" OS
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
screenshot read-supply-code-foreign-cash-longest

# A type outside the list empties the code; U8 opens the field again and keeps it empty.
choose "Typ" OS
expect disabled "Kód plnění"
expect kodpln ""
choose "Typ" U8
expect enabled "Kód plnění"
expect kodpln ""
pass "Kód plnění"
choose "Kód plnění" 2
type "Částka" 10
press "Uložení zápisu"
expect table poklad_z pv ex kodpln
  P U8 2
expect kodpln "2"
expect whole "Kód plnění"

# The next receipt starts from the last receipt's type and code.
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
expect "Typ" U8
expect kodpln "2"
expect enabled "Kód plnění"

# A kind's own code replaces the one last used once the kind is chosen.
change cisdokl druh=VP set kodpln2=3
type "Druh" VP
expect kodpln "2"
press "Obnovení původního stavu"
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
expect "Typ" U8
expect kodpln "3"
press "Obnovení původního stavu"

# An expenditure hides the code, and after a saved expenditure a receipt starts without one.
change cisdokl druh=VP set kodpln2=""
press "Nový doklad"
choose "Výdajový doklad"
choose "Měna" EUR
press "OK"
expect hidden "Kód plnění"
screenshot read-supply-code-foreign-cash-expenditure
type "Druh" VV
type "Částka" 5
press "Uložení zápisu"
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
expect kodpln ""

# Tax records keep the supply code of a receipt as full books do.
company tax-records
change kurzy mena=EUR set vnakup=24 vprodej=26
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Druh" VP
choose "Typ" E4
expect enabled "Kód plnění"
choose "Kód plnění" 0
expect whole "Kód plnění"
screenshot read-supply-code-foreign-cash-tax-records
