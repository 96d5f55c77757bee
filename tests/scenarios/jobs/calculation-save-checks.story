# The save of a preliminary calculation runs every check and shows each failed one in turn, also of the fields that
# were never left: the subject, the date and the customer that the partner register does not hold. The calculation
# stays open with what was typed.
date 10.03.2026
open Zak2
press "Nová kalkulace"
type doklad K1
type ico 99999999
expect window "Vyhledejte firmu:"
key Escape
expect ico 99999999
press "Uložení zápisu"
expect window "Předběžná kalkulace"
expect message "Předmět kalkulace nemůže být prázdný!"
expect message "Firma nebyla nalezena v Číselníku organizací!"
expect doklad K1
expect ico 99999999
expect table zak2 doklad

write datum ""
key Ctrl+S
expect message "Předmět kalkulace nemůže být prázdný!"
expect message "Datum vyhotovení nemůže být prázdné!"
expect message "Firma nebyla nalezena v Číselníku organizací!"
expect table zak2 doklad
