# What the fields of a received advance invoice take: a kind typed or chosen, an unknown supplier, a crown correction
# of a euro breakdown, and a tax typed by hand that the user kept.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisdokl druh=FZO skupina=FP nazev="Záloha mimo DPH" cisrada=FZP ex2=OS narok2=0
change kurzy mena=EUR set devizy=25
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Nová faktura"
# A kind typed and found numbers the invoice, and leaves its VAT type and claim as they were.
type "Druh" FZO
expect "Typ" "D1  Daňový doklad - tuzemské zdanitelné plnění"
expect "Nárok" "1 - je nárok na odpočet"
# Chosen in the picker, it brings its own.
type "Druh" FZP
pick "Druh"
expect window "Vyhledejte druh dokladu:"
find FZO
press "OK"
expect "Druh" FZO
expect "Typ" "OS  Ostatní doklad mimo DPH"
expect "Nárok" "0 - nevstupují do daňového přiznání"
choose "Typ" D1
choose "Nárok" 1

# A supplier that the partners lack stays as typed once the picker is cancelled, which does not come back; the save
# refuses it and stores nothing in its place.
type "Dodavatel" 25063677
expect "Název firmy" "Alfa s.r.o."
type "Dodavatel" 99999999
expect window "Vyhledejte firmu:"
press "Storno"
expect "Dodavatel" 99999999
expect "Název firmy" "Alfa s.r.o."
pass "Dodavatel"
type "Var.symbol" 2026300
type "Vystavena" 9.3.2026
choose "Měna" EUR
page "Rozpis"
type "Základ základní v měně" 100
expect "DPH základní" "525,00"
expect "K úhradě" "3 025,00"
# A crown base of a euro invoice is a hand correction: it is taken, and the totals follow the euros.
type "Základ základní" 2490
expect "Základ základní" "2 490,00"
expect "K úhradě" "3 025,00"
expect "K úhradě v měně" "121,00"
press "Uložení zápisu"
expect message "Firma nebyla nalezena v Číselníku organizací!"
expect table zav3 kcs
page "Faktura"
type "Dodavatel" 25063677
press "Uložení zápisu"
expect table zav3 druh icodod ex narok zaklad22 zaklad22c dan22c castka kcs
  FZO 25063677 D1 1 2490.00 100.00 21.00 121.00 3025.00

# A tax typed by hand and kept is asked about while its base is changed in an edit, and not when a later edit
# only passes the base.
press "Oprava faktury"
page "Rozpis"
type "DPH základní v měně" 30
type "Základ základní v měně" 200
answer "přepočítat částku daně v základní sazbě" Ne
expect "DPH základní v měně" "30,00"
pass "Základ základní v měně"
answer "přepočítat částku daně v základní sazbě" Ne
press "Uložení zápisu"
press "Oprava faktury"
page "Rozpis"
pass "Základ základní v měně"
expect "DPH základní v měně" "30,00"
press "Uložení zápisu"
expect table zav3 zaklad22c dan22c castka
  200.00 30.00 230.00
