# The supply code of an invoice to another member state shows its longest text whole, on its own line under its
# label, and the card still fits the screen; the list keeps its width under a type whose codes are shorter.
include company.steps
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
choose "Typ" U1
pass "Typ"
expect focus "Kód plnění"
choose "Kód plnění" 0
expect whole "Kód plnění"
screenshot invoice-supply-code
keep places "Typ" "Kód plnění" "Ceny včetně DPH"
choose "Typ" SH
choose "Kód plnění" 2
expect places "Typ" "Kód plnění" "Ceny včetně DPH"
choose "Typ" U1
choose "Kód plnění" 0
page "Řádky"
press "Nový řádek"
type "DPH" 0
type kcs 1000
press "Uložení zápisu"
expect table poh1 ex kodpln
  U1 0

# A credit note of it, whose card has the delivery date too, shows the code whole as well.
press "Opravný doklad."
expect "Kód plnění" "0  dodání zboží do jiného člen.státu osobě reg.k dani v jiném čl.státě(§13,odst.1a2)"
expect whole "Kód plnění"
screenshot credit-note-supply-code
