# Leaving a set-off's kind empty opens the kinds picker of the set-off's direction, which cannot be cancelled: a kind
# is chosen there.
given cisico ico=25063677 nazev="Alfa s.r.o."
open Zap1
press "Nový zápis"
choose "P/V" V
type "Druh" ""
expect window "Vyhledejte druh dokladu:"
screenshot set-off-empty-kind-picker
expect disabled "Storno"
key Esc
expect window "Vyhledejte druh dokladu:"
expect list "Druh" "Skupina"
  ZOP ZV
  ZV ZV
  ZZP ZV
row 2
press "OK"
expect window "Provedené zápočty"
expect "Druh" ZV
type "Č.zápočtu" Z-1
type "IČO" 25063677
type "Částka Kč" 100
type "Započteno" 10.3.2026
# Tab through an emptied kind asks the same, of the direction as it is now.
choose "P/V" P
write "Druh" ""
pass "Druh"
expect window "Vyhledejte druh dokladu:"
expect disabled "Storno"
expect list "Druh" "Skupina"
  ZOV ZP
  ZP ZP
  ZZV ZP
row 2
press "OK"
expect "Druh" ZP
press "Uložení zápisu"
expect table zapoc1 doklad pv druh ico kcs
  Z-1 P ZP 25063677 100.00
