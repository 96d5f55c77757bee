# A receipt of two items, one paying an invoice by its symbol and one paying nothing: what the paying item pays is
# what it takes in, so the save asks nothing about the currencies. A paying item that takes in less is asked about.
include invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Variab.symbol" 26100001
expect "Celkem Kč" "12 100,00"
page "Položky"
press "Nový řádek"
type "Účel platby" "Vratná záloha"
type zaklad0c 500
expect "Celkem Kč" "12 600,00"
press "Uložení zápisu"
expect table pokladr variabil pcastka kcs
  26100001 12100.00 12100.00
  ""           0.00   500.00
expect table poh1 zaplkcs zaplaceno
  12100.00 ano

press "Oprava dokladu"
page "Položky"
row 1
type pcastka 12000
press "Uložení zápisu"
answer "Částky v měně pokladny a v měně platby jsou různé." Ne
press "Obnovení původního stavu"
