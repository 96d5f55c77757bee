# A code that its register lacks, typed into the items grid, is told in a box with no title of its own, which shows
# the program's: a currency, a centre, a job, an activity, an account of either side and a change type.
setting lVrkPovolitPap ano
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Položky"
row 1
type "Pár. měna" XYZ
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Zadejte měnu z Kurzovního lístku"
type "Pár. měna" ""
type "Středisko" 999
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Zadejte středisko z Číselníku středisek"
type "Středisko" ""
type "Zakázka" X9
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Zadejte zakázku z Evidence zakázek"
type "Zakázka" ""
type "Aktivita" X9
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Zadejte aktivitu z číselníku aktivit"
type "Aktivita" ""
type "Má dáti" 999999
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Zadejte účet z účetní osnovy"
type "Má dáti" ""
type "Dal" 999999
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Zadejte účet z účetní osnovy"
type "Dal" ""
type "Změna MD" X9
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Zadejte typ změny z číselníku typu změn"
type "Změna MD" ""
