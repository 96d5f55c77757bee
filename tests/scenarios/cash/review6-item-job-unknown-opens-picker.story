# The job of a cash item's detail is a job field: a job that the register lacks, typed and left, opens the job
# picker, as the header's job does, rather than the grid's word that the job must come from the register.
given zak1 zakazka=Z2 popis="Rozpracovaná"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
page "Položky"
row 1
press "Detail řádku"
type "Zakázka" ZX
expect window "Vyhledejte zakázku:"
press "Storno"
