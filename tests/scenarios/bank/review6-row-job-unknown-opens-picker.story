# The job of a statement row's detail is a job field: a job that the register lacks, typed and left, opens the job
# picker, as the entry's job does, rather than the grid's word that the job must come from the register.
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
type "Zakázka" ZX
expect window "Vyhledejte zakázku:"
press "Storno"
