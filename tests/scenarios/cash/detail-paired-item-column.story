# A paired item is posted by the document that it pays: in tax records, whenever the focus leaves the column of the
# item's detail, it is told so and the column emptied, where nothing was typed too.
company tax-records
include invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
page "Položky"
row 1
press "Detail řádku"
expect "Spárováno" ano
pass "Sloupec"
expect window "Pokladní deník"
expect message "Položka se účtuje podle spárovaného dokladu."
expect "Sloupec" ""
pass "Sloupec"
expect message "Položka se účtuje podle spárovaného dokladu."
type "Sloupec" "2.02."
expect message "Položka se účtuje podle spárovaného dokladu."
expect "Sloupec" ""
press "Uložení zápisu"
expect table pokladr sparevid sloupec
  FAK ""
