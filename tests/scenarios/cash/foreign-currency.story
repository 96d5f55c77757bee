# A receipt into a cash register in euros keeps its VAT in euros and converts it at the document's rate.
# Receipts in a foreign currency are sales here, which their kind leaves to the company.
change cisdokl druh=VP set d=602000
change kurzy mena=EUR set devizy=25
given pokladny uct=E nazev="Eurová pokladna" mena=EUR
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
choose "Pokladna" E
expect "Kurz" "25,000"
press "OK"
type "Druh" VP
type zaklad22c 100
expect dan22c "21,00"
expect zaklad22 "2 500,00"
expect dan22 "525,00"
expect "Celkem Částka" "121,00"
expect "Celkem Kč" "3 025,00"
screenshot cash-foreign
press "Uložení zápisu"
expect table poklad mena kurz castka kcs zaklad22c dan22c zaklad22 dan22 zaokrouh
  EUR 25 121.00 3025.00 100.00 21.00 2500.00 525.00 0.00
expect table pokladny uct=E prijemc stavc prijem stav
  121.00 121.00 3025.00 3025.00

# A new document moved to the euro register keeps its amounts, now in euros, and converts them.
press "Nový doklad"
choose "Příjmový doklad"
choose "Pokladna" 1
press "OK"
type "Druh" PP
type zaklad22 100
choose "Pokladna" E
answer "Pokladna má jinou měnu. Chcete pokračovat?" Ano
expect "Kurz" "25,000"
expect zaklad22c "100,00"
expect zaklad22 "2 500,00"
expect "Celkem Kč" "3 025,00"
expect "Č.dokladu" P2600001
press "Obnovení původního stavu"
