# The detail of an item in a foreign currency shows its amounts in that currency beside the crowns: a base typed there
# gives its tax, and the crowns at the document's rate.
change cisdokl druh=VP set d=602000
change kurzy mena=EUR set devizy=25
given pokladny uct=E nazev="Eurová pokladna" mena=EUR
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
choose "Pokladna" E
press "OK"
type "Druh" VP
type zaklad22c 100
page "Položky"
row 1
press "Detail řádku"
screenshot cash-item-detail-foreign
type zaklad22c 200
answer "Přejete si přepočítat částku daně v základní sazbě?" Ano
expect dan22c "42,00"
expect zaklad22 "5 000,00"
expect dan22 "1 050,00"
expect "Celkem Částka" "242,00"
expect "Celkem Kč" "6 050,00"
expect shown "Cizí měna"
press "Uložení zápisu"
expect table pokladr zaklad22c dan22c castka zaklad22 dan22 kcs
  200.00 42.00 242.00 5000.00 1050.00 6050.00
