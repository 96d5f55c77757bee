# The job of a statement entry offers the unfinished jobs to the left mouse button (and F4) and every job to the right
# one.
given zak1 zakazka=Z1 popis="Hotová" splneno=01.03.2026 stav=Ukončená
given zak1 zakazka=Z2 popis="Rozpracovaná"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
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
