# In the detail of an item, and of a goods row, the Delete key empties a code field whole: the centre, the activity,
# an account, the warehouse.
given cisstred stred=100 nazev=Centrum censkup=0
given cisakt aktivita=A1 popisakt="Výroba"
given cisskl sklad=S1 nazev="Hlavní sklad"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Položky"
row 1
press "Detail řádku"
type "Středisko" 100
type "Aktivita" A1
type md 501000
write "Středisko" 100
key Delete
expect "Středisko" ""
write "Aktivita" A1
key Delete
expect "Aktivita" ""
write md 501000
key Delete
expect md ""

page "Řádky"
press "Nový řádek"
type "Název" "Židle"
type "Sklad" S1
type "Středisko" 100
write "Sklad" S1
key Delete
expect "Sklad" ""
write "Středisko" 100
key Delete
expect "Středisko" ""
press "Uložení zápisu"
expect table pokladr stred aktivita md
  "" "" ""
expect table pokladrr nazev sklad stredisko
  Židle "" ""
