# The accounting edition keeps neither jobs nor stock: a goods row shows no warehouse in the grid and a closed one in
# its detail, whose job is typed with its button disabled; the grid takes a completed job without a word.
setting llParKoltUcto ano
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
expect hidden "Sklad"
type "Zakázka" Z1
expect "Zakázka" Z1

press "Detail řádku"
expect disabled "Sklad" "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
type "Zakázka" Z2
expect "Zakázka" Z2
