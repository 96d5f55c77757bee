# A centre or an activity that its register lacks, typed into the goods rows grid, is told in a box with no title of
# its own, which shows the program's; a journal column that the definition lacks is told under the window's caption.
company tax-records
given cisstred stred=100 nazev=Centrum censkup=0
given cisakt aktivita=A1 popisakt="Výroba"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad0 300
page "Řádky"
press "Nový řádek"
type "Název" "Židle"
type "Středisko" 999
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Zadejte středisko z číselníku středisek"
type "Aktivita" X9
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Zadejte aktivitu z číselníku aktivit"
type "Sloupec" "9.99."
expect window "Pokladní deník"
expect message "Zadejte sloupec z definice příjmů/výdajů"
