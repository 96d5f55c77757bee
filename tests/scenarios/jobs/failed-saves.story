# A save of a new job of a kind, and of a new received order, that fails at any statement changes nothing: no number of
# the series is taken, no reserve is raised, and the entries stay to be saved again.
date 10.03.2026
given cisrady cisrada=ZQ citac=Z0099 pevna=1
given cisdokl druh=ZAK skupina=KA nazev="Zakázky" cisrada=ZQ
given zak1 zakazka=Z0001 druh=ZAK popis="První" datum=01.03.2026
given cisskl sklad=1 nazev="Hlavní sklad"
given skl1 sklad=1 material=DESKA nazev="Deska dubová" mer_jed=ks rezerva=2
open Zak1
press "Nová zakázka"
expect zakazka Z0100
type popis "Montáž regálů"
page "Kalkulace - náklady"
type cestovne 120
press failing "Uložení zápisu"
expect table zak1 zakazka popis cestovne celkem
  Z0001 První 0.00 0.00
  Z0100 "Montáž regálů" 120.00 120.00
expect table cisrady cisrada=ZQ citac
  Z0100

open Obj1
press "Nová objednávka"
type "Sklad" 1
type doklad O1
type "Označení" DESKA
type "Počet" 5
press failing "Uložení zápisu"
expect table obj1r material pocet
  DESKA 5.0000
expect table skl1 material rezerva
  DESKA 7.0000
