# The supply code of an issued invoice opens only for the VAT document types that need one, offers the list that its type
# allows, is emptied by a type that needs none, and shows its longest text whole on its own line under its label.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
expect "Typ" D1
expect disabled "Kód plnění"

# A type that needs a code opens the field with the five rows of every type but SH.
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
screenshot read-supply-code-invoice-longest

# Call-off stock has no code 0; a code that both lists hold stays with its new text.
choose "Kód plnění" 1
choose "Typ" SH
expect enabled "Kód plnění"
expect options "Kód plnění"
  nevyplněn
  "1 přeprava zboží 'call off stock'"
  "2 vrácení zboží nebo oprava chyby 'call off stock'"
  "3 změna předpokl. pořizovatele 'call off stock'"
expect kodpln "1"
expect whole "Kód plnění"
screenshot read-supply-code-invoice-call-off

# A type that needs no code closes the field and empties it; back on a type that needs one it stays empty.
choose "Typ" D1
expect disabled "Kód plnění"
expect kodpln ""
choose "Typ" EU
expect enabled "Kód plnění"
expect kodpln ""
expect options "Kód plnění"
  nevyplněn
  "0 dodání zboží do jiného člen.státu osobě reg.k dani v jiném čl.státě(§13,odst.1a2)"
  "1 přemístění obch.maj.plátcem do jiného člen.státu(§13,odst.6)"
  "2 dodání zboží uvnitř ES formou třístran.obchodu(§17)"
  "3 poskytování služeb s místem plnění v EU (§9 odst.1)"

# Leaving the field empty asks nothing.
choose "Typ" U1
pass "Kód plnění"
choose "Kód plnění" 3
page "Řádky"
press "Nový řádek"
type "DPH" OS
type kcs 1000
press "Uložení zápisu"
expect table poh1 ex kodpln
  U1 3

# The invoice stays in the state its type gives it once saved.
page "Faktura"
expect kodpln "3"
expect whole "Kód plnění"

# A new invoice takes the type and the code of its kind; a kind that has a code but no type gives the code alone.
change cisdokl druh=FV set ex2=U5 kodpln2=2
change cisdokl druh=FVO set kodpln2=1
press "Nová faktura"
press "OK"
expect druh FV
expect "Typ" U5
expect enabled "Kód plnění"
expect kodpln "2"
choose druh FVO
expect "Typ" U5
expect kodpln "1"
expect whole "Kód plnění"

# A type that the kind sets rebuilds the list as a typed one does: call-off stock from the kind offers no code 0.
change cisdokl druh=FVO set ex2=SH kodpln2=2
choose druh FV
choose druh FVO
expect "Typ" SH
expect kodpln "2"
expect options "Kód plnění"
  nevyplněn
  "1 přeprava zboží 'call off stock'"
  "2 vrácení zboží nebo oprava chyby 'call off stock'"
  "3 změna předpokl. pořizovatele 'call off stock'"
expect whole "Kód plnění"
press "Obnovení původního stavu"

# Tax records keep the supply code of an invoice as full books do.
company tax-records
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
choose "Typ" U1
expect enabled "Kód plnění"
choose "Kód plnění" 0
expect whole "Kód plnění"
screenshot read-supply-code-invoice-tax-records
