# An unknown code left in its field is refused by the save with its own warning, in its turn among the other checks,
# and no picker opens again.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type zaklad0 100
type "Středisko" QQ
expect window "Vyhledejte středisko:"
press "Storno"
press "Uložení zápisu"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect "Středisko" QQ
type "IČO" 99999999
press "Storno"
press "Uložení zápisu"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect message "Firma nebyla nalezena v Číselníku organizací!"
type "Druh" QQ
press "Storno"
press "Uložení zápisu"
expect message "Druh dokladu nebyl nalezen v Dokladové řadě!"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect message "Firma nebyla nalezena v Číselníku organizací!"
expect table poklad kcs
type "Druh" PP
type "Středisko" ""
type "IČO" ""
press "Uložení zápisu"
expect table poklad druh kcs
  PP 100.00
