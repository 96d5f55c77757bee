# An item's detail shows the goods receipt that it pays, and keeps a free note beside the purpose of the payment.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Položky"
row 1
press "Detail řádku"
expect "Č.příjemky" ""
type "Poznámka" "Zaplaceno za dílnu\nPřevzal Novák"
press "Uložení zápisu"
expect table pokladr poznamka2
  "Zaplaceno za dílnu\nPřevzal Novák"
