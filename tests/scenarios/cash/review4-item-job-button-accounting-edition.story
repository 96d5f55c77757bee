# In the accounting edition the job of a cash item is typed: the item detail's job button is disabled, and a job
# typed is taken all the same.
setting llParKoltUcto ano
given zak1 zakazka=Z2 popis="Rozpracovaná"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
page "Položky"
row 1
press "Detail řádku"
expect disabled "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
type "Zakázka" Z2
expect "Zakázka" Z2
