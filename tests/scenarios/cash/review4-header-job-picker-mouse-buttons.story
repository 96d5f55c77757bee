# The job of a cash document offers the unfinished jobs to the left mouse button (and F4) and every job to the right
# one.
given zak1 zakazka=Z1 popis="Hotová" splneno=01.03.2026 stav=Ukončená
given zak1 zakazka=Z2 popis="Rozpracovaná"
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
pick "Zakázka"
expect window "Vyhledejte zakázku:"
expect list Doklad
  Z2
press "Storno"
right-click "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
expect window "Vyhledejte zakázku:"
expect list Doklad
  Z1
  Z2
press "OK"
expect "Zakázka" Z1
