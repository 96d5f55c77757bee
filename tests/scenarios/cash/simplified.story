# A simplified receipt is entered by its amounts including VAT, which split into bases and taxes.
open Poklad
press "Nový doklad"
choose "Zjednodušený příjmový doklad"
type "21 %" 121
write "0 %" 50
screenshot cash-simplified-dialog
press "OK"
expect "Č.dokladu" P2600001
expect zaklad22 "100,00"
expect dan22 "21,00"
expect zaklad0 "50,00"
expect "Celkem Kč" "171,00"
expect "Nárok" "X - pokladna příjem"
type "Druh" PP
press "Uložení zápisu"
expect table poklad doklad kcs zaklad22 dan22 zaklad0 narok
  P2600001 171.00 100.00 21.00 50.00 X

# A simplified expenditure in euros splits in both currencies.
change kurzy mena=EUR set devizy=25.3
given pokladny uct=E nazev="Eurová pokladna" mena=EUR
press "Nový doklad"
choose "Zjednodušený výdajový doklad"
choose "Pokladna" E
type "21 %" 100
press "OK"
type "Druh" VV
press "Uložení zápisu"
expect table poklad pv=V castka zaklad22c dan22c kcs zaklad22 dan22
  100.00 82.64 17.36 2530.00 2090.91 439.09

# A non-payer's simplified receipt is outside VAT: its whole amount stands at the zero rate, and it has its number.
company non-payer
open Poklad
press "Nový doklad"
choose "Zjednodušený příjmový doklad"
write "0 %" 250
press "OK"
expect "Č.dokladu" P2600001
expect "Typ" "NE  Doklad neplátce DPH"
type "Druh" PP
press "Uložení zápisu"
expect table poklad ex kcs zaklad0 dan22
  NE 250.00 250.00 0.00
