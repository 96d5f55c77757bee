# A paired item is posted by the document that it pays: in tax records whatever column is typed for it in the grid,
# one that the definition lacks too, is told so and emptied.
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
expect "Spár." ano
type "Sloupec" "9.99."
expect message "Položka se účtuje podle spárovaného dokladu."
expect "Sloupec" ""
press "Uložení zápisu"
expect table pokladr sparevid sloupec
  FAK ""
