# A register's own save checks speak first, in their order and their words, where a field of codes holds one that
# its list lacks: the field's own word on such a code comes only where the register says nothing of it.

# A recurring payable.
open Zav4
press "Nový zápis"
type "Středisko" 999
press "Storno"
type "IČO" 11111111
press "Storno"
press "Uložení zápisu"
expect message "Předmět plateb musí být vyplněn!"
expect message "Druh dokladu nemůže být prázdný!"
expect message "Forma úhrady musí být vyplněna!"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect message "Pronajímatel/věřitel nebyl nalezen v Číselníku organizací!"
expect message "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!"
press "Obnovení původního stavu"
press "Zavření evidence"

# A set-off.
open Zap1
press "Nový zápis"
choose "P/V" P
type "Druh" ZZ
press "Storno"
type "Středisko" 999
press "Storno"
press "Uložení zápisu"
expect message "Datum zaplacení nemůže být prázdné!"
expect message "Druh dokladu nebyl nalezen v Dokladové řadě!"
expect message "Číslo zápočtu musí být vyplněno!"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect message "IČO nemůže být prázdné!"
press "Obnovení původního stavu"
press "Zavření evidence"

