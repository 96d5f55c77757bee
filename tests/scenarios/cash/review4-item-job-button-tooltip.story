# The job button of a cash item's detail says which jobs each mouse button offers.
given zak1 zakazka=Z2 popis="Rozpracovaná"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
page "Položky"
row 1
press "Detail řádku"
press "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
expect window "Vyhledejte zakázku:"
press "OK"
expect "Zakázka" Z2
