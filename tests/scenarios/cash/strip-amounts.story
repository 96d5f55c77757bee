# Over the items the page shows the document's bases and taxes in crowns, and for a document in a foreign currency in
# that currency too, with the totals, as the sums of all its items.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Položky"
row 1
press "Nový řádek"
type "Základ 21 %" 500
row 1
expect zaklad22 "1 500,00"
expect dan22 "315,00"
expect zaklad5 "0,00"
expect zaklad0 "0,00"
expect zakladosv "0,00"
expect "Celkem Kč" "1 815,00"
expect disabled zaklad22 dan22
press "Obnovení původního stavu"

change cisdokl druh=VP set d=602000
change kurzy mena=EUR set devizy=25
given pokladny uct=E nazev="Eurová pokladna" mena=EUR
press "Nový doklad"
choose "Příjmový doklad"
choose "Pokladna" E
press "OK"
type "Druh" VP
type zaklad22c 100
page "Položky"
row 1
press "Nový řádek"
type "Základ 21 %" 50
press "Uložení zápisu"
page "Položky"
row 1
screenshot cash-items-strip-foreign
expect shown "Cizí měna"
expect zaklad22c "150,00"
expect dan22c "31,50"
expect zaklad22 "3 750,00"
expect dan22 "787,50"
expect "Celkem Částka" "181,50"
expect "Celkem Kč" "4 537,50"
