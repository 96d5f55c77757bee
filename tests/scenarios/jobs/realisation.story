# A cost row of a job is realised over two months: the first month realises a part, and the next one opens with
# what remains.
date 10.03.2026
setting lVrkZakNotDruh ano
setting lVrkNedokVyroba ano
given zak1 zakazka=Z1 popis="Výroba stolu" datum=01.03.2026
given sklpoh doklad=V26001 pv=V datum=02.03.2026 firma="Alfa s.r.o."
given sklpohr typ=1 oznaceni=DESKA nazevz="Deska dubová" pocetpj=10 cenarad=1000 zakazka=Z1
open Zak1
page "Rozpis - náklady"
press "Rozpis plnění řádku."
expect message "Nic není rozepsaného"
press "Částečné plnění nákladů."
expect "Realizováno v měsíci 3/2026" "1 000,00"
type "Realizováno v měsíci 3/2026" 300
screenshot job-realisation
press "OK"
expect table zak1n evidence evidoklad firma oznaceni nazev kcs zustatek celkem datump
  VM V26001 "Alfa s.r.o." DESKA "Deska dubová" 300.00 700.00 1000.00 10.03.2026
press "Částečné plnění nákladů."
press "OK"
expect table zak1n kcs zustatek
  300.00 700.00

date 10.04.2026
press "Částečné plnění nákladů."
expect "Realizováno v měsíci 4/2026" "700,00"
press "OK"
expect table zak1n kcs zustatek datump
  300.00 700.00 10.03.2026
  700.00 0.00 10.04.2026
# The history names each record's month, not the day on which it was split.
press "Rozpis plnění řádku."
expect list Měsíc Realizováno Zůstatek
  4/2026 700,00 0,00
  3/2026 300,00 700,00
press "Zavřít"
