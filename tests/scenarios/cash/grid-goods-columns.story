# The goods rows grid shows the rows' totals in Kč in a document in crowns too, and keeps the columns in the order
# that accountants know: the job after the supplier's designation; in tax records the journal column last.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Řádky"
press "Nový řádek"
expect headings Sklad TK Označení Název MJN "Množství NJ" "Cena NJ" DPH Celkem "Celkem Kč" MD D Středisko Aktivita "Sériové číslo" Objednávka Příjemka "Ozn. dod." Zakázka "Kód PDP"
press "Obnovení původního stavu"

company tax-records
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad0 300
page "Řádky"
press "Nový řádek"
expect headings Sklad TK Označení Název MJN "Množství NJ" "Cena NJ" DPH Celkem "Celkem Kč" Středisko Aktivita "Sériové číslo" Objednávka Příjemka "Ozn. dod." Zakázka "Kód PDP" Sloupec
