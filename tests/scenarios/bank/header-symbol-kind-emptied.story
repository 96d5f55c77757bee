# A variable symbol typed into the statement header takes the bank kind that the found invoice's kind names; where
# that kind names none the entry's kind is emptied, and the kinds picker of the direction opens at once, which has to
# be answered with a kind.
given cisico ico=25063677 nazev="Alfa s.r.o."
change cisdokl druh=FVO set drzapban=""
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=26100002 druh=FVO datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  500 0
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Druh" BP
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26100001
expect "s dokladem" 26100001
expect "Druh" BFV
expect "Částka" "1 000,00"
press "Uložení zápisu"
expect table banka doklad druh kcs sparovano
  1 BFV 1000.00 ano

# The invoice of goods names no bank kind: the kind is emptied and the picker asks for one.
press "Nový zápis"
type "Druh" BP
type "Variab.symbol" 26100002
expect window "Vyhledejte druh dokladu:"
screenshot statement-symbol-kinds-picker
expect disabled "Storno"
key Esc
expect window "Vyhledejte druh dokladu:"
expect list "Druh"
  BFV
  BOV
  BP
  BPP
  BZV
row 2
press "OK"
expect "Druh" BOV
expect "s dokladem" 26100002
expect "Částka" "500,00"
press "Uložení zápisu"
expect table banka doklad druh kcs sparovano
  1 BFV 1000.00 ano
  1 BOV  500.00 ano
expect table poh1 doklad zaplkcs
  26100001 1000.00
  26100002  500.00
