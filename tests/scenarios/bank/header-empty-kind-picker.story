# Leaving the statement header's kind empty opens the kinds picker of the entry's direction, which cannot be cancelled:
# a kind is chosen there.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" V
type "Druh" ""
expect window "Vyhledejte druh dokladu:"
screenshot statement-empty-kind-picker
expect disabled "Storno"
key Esc
expect window "Vyhledejte druh dokladu:"
expect list "Druh" "Skupina"
  BFP BV
  BOP BV
  BPL BV
  BV BV
  BVP BV
  BZP BV
row 1
press "OK"
expect window "Bankovní výpisy"
expect "Druh" BFP
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Částka" 10
# Tab through an emptied kind asks the same.
write "Druh" ""
pass "Druh"
expect window "Vyhledejte druh dokladu:"
expect disabled "Storno"
row 1
press "OK"
expect "Druh" BFP
press "Uložení zápisu"
expect table banka pv druh kcs
  V BFP 10.00
