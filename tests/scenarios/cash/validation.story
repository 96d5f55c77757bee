# The checks of a cash expenditure: a right that the VAT type does not allow, and a missing evidence number.
given cisico ico=45274649 nazev="Beta a.s." dic=CZ45274649
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "IČO" 45274649
choose "Nárok" 0
type zaklad22 10000
press "Uložení zápisu"
answer "Nemáte vyplněné Evidenční číslo daňového dokladu. Přejete si uložit?" Ano
expect message "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!"
choose "Nárok" 1
press "Uložení zápisu"
answer "Nemáte vyplněné Evidenční číslo daňového dokladu. Přejete si uložit?" Ne
expect focus "Ev. číslo daňového dokladu"
type "Ev. číslo daňového dokladu" FA-2026-117
press "Uložení zápisu"
expect table poklad narok ecdd kcs
  1 FA-2026-117 12100.00
