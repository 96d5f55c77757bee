# A receipt taxed in another EU country takes that country's rates, and its goods rows follow a change of country.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
choose "Typ" EU
choose "Země" SK
page "Řádky"
press "Nový řádek"
type "Název" "Zboží"
type "Množství NJ" 1
type "Cena NJ" 100
type "DPH" 23
screenshot cash-eu
page "Doklad"
choose "Země" AT
page "Řádky"
expect list "Název" "DPH"
  Zboží 20
page "Doklad"
choose "Typ" D1
page "Řádky"
expect list "Název" "DPH"
  Zboží 21
press "Obnovení původního stavu"
