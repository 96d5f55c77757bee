# Below level 60 an older received order keeps its fulfilled flag; a job is recalculated at exactly 50 for today's
# jobs, at exactly 55 for this month's, and at any other level below 60 not at all.
date 10.03.2026
setting lVrkZakNotDruh ano
given obj1 doklad=O1 datum=09.03.2026 sklad=1
given zak1 zakazka=Z1 popis="Dnešní" datum=10.03.2026
given zak1 zakazka=Z2 popis="Březnová" datum=02.03.2026
user Novak 59 Obj=59 Zak=52
open Obj1
row 1
press "Změna vykrytí objednávky"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
open Zak1
row 1
page "Kalkulace - náklady"
press "Načtení materiálu z výdejek."
expect message "Tento doklad nemáte právo měnit"

user Svoboda 60 Obj=60 Zak=55
open Obj1
row 1
press "Změna vykrytí objednávky"
tick vykryto
press "Uložení zápisu"
expect table obj1 doklad vykryto
  O1 ano
open Zak1
row 2
page "Kalkulace - náklady"
press "Načtení materiálu z výdejek."
answer "materiálu na tuto zakázku" Ano
