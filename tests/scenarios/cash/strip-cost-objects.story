# Over the items the page repeats the document's cost objects, branch and warehouse as its header holds them, whatever
# the items hold, and none of them can be changed there.
setting nVrkPobocka 2
given cisstred stred=100 nazev=Centrum censkup=0
given cisakt aktivita=A1 popisakt="Výroba"
given cisskl sklad=S1 nazev="Hlavní sklad"
given zak1 zakazka=Z1 popis="Stavba"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
press "Uložení zápisu"
change poklad doklad=P2600001 set stred=100 pobocka=2 zakazka=Z1 aktivita=A1 sklad=S1
page "Přehled"
row 1
page "Položky"
screenshot cash-items-strip-cost-objects
expect shown "Středisko" "Pobočka" "Zakázka" "Aktivita" "Sklad"
expect "Středisko" 100
expect "Pobočka" 2
expect "Zakázka" Z1
expect "Aktivita" A1
expect "Sklad" S1
press "Oprava dokladu"
page "Položky"
expect disabled "Pobočka"
