# On the statement header the search buttons answer to their letters F, L, S, O and J and "Varia&b.symbol" to b,
# with the focus in any of its fields, also where the main menu has a menu of the same letter.
given cisico ico=25063677 nazev="Alfa s.r.o."
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Druh" BP
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
write "Účel platby" "Platba"
key Alt+B
expect focus "Variab.symbol"
write "Variab.symbol" 26100001
write "Název firmy" ""
key Alt+F
expect window "Vyhledejte variabilní symbol:"
screenshot statement-alt-f
press "OK"
expect "s dokladem" 26100001
expect "Druh" BFV
expect "Částka" "1 000,00"
write "Účel platby" "Platba"
key Alt+S
expect window "Vyhledejte variabilní symbol:"
press "Storno"
write "Účel platby" "Platba"
key Alt+O
expect window "Vyhledejte variabilní symbol"
press "Storno"
write "Účel platby" "Platba"
key Alt+L
expect window "Vyhledejte variabilní symbol:"
press "Storno"
expect "s dokladem" 26100001
press "Uložení zápisu"
expect table banka doklad druh kcs sparovano
  1 BFV 1000.00 ano
expect table poh1 doklad zaplkcs
  26100001 1000.00
