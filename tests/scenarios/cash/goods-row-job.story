# A goods row of an expenditure refuses a completed job while the company bars them, as its item does; the row's detail
# offers the unfinished jobs to the left mouse button (and F4) and every job to the right one.
setting lVrkNesplZak ano
given zak1 zakazka=Z1 popis="Hotová" splneno=01.03.2026 stav=Ukončená
given zak1 zakazka=Z2 popis="Rozpracovaná"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
page "Řádky"
press "Nový řádek"
type "Název" "Židle"
type "Zakázka" Z1
expect message "Pořizujete doklad na ukončenou zakázku!"
expect "Zakázka" ""
type "Zakázka" Z2
# The item holds no job, and keeps none.
answer "Změna hodnoty. Promítnout změnu do položek a řádků s původní hodnotou?" Ne
expect "Zakázka" Z2

press "Detail řádku"
pick "Zakázka"
expect window "Vyhledejte zakázku:"
expect list Doklad
  Z2
press "Storno"
right-click "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
expect list Doklad
  Z1
  Z2
row 1
press "OK"
expect message "Pořizujete doklad na ukončenou zakázku!"
expect "Zakázka" Z2
