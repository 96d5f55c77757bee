# The items grid keeps the columns in the order that accountants know: the cost objects before the purpose of the
# payment, the job between the centre and the activity, and the posting after them.
setting lVrkPovolitPap ano
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad22 1000
page "Položky"
row 1
expect headings VS "Základ 21 %" "Základ 12 %" "DPH 21 %" "DPH 12 %" "Základ 0%" Osvobozeno Částka "Částka Kč" "Pár. měna" "Pár. částka" "Spár." "s evidencí" "s dokladem" EZ "Doklad DZ" Středisko Zakázka Aktivita "Účel platby" "Má dáti" Dal "Změna MD" "Změna D"
