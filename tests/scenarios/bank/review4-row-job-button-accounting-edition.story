# In the accounting edition the job of a statement row is typed: the row detail's job button is disabled, and a job
# typed is taken all the same.
setting llParKoltUcto ano
given zak1 zakazka=Z2 popis="Rozpracovaná"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" V
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
page "Položky"
row 1
press "Detail řádku"
expect disabled "Vyhledání zakázky v Evidenci zakázek.\n(levé tl. nesplněné / pravé tl. všechny) (F4)"
type "Zakázka" Z2
expect "Zakázka" Z2
