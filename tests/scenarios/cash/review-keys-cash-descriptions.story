# The fields of a cash document's partner, purpose and cost objects say what they hold.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
expect tooltip "IČO" "IČO."
expect tooltip "DIČ" "DIČ"
expect tooltip "Účel platby" "Obsah dokladu."
expect tooltip "Středisko" "Středisko."
expect tooltip "Aktivita" "Číslo aktivity."
expect tooltip "Sklad" "Číslo skladu."
