# An item is not added to a receipt whose sale was handed to the registration of sales: the program says so in a
# notice with no title of its own, as it tells of a row refused on an invoice, and the notice closes by itself.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type zaklad22 1000
press "Uložení zápisu"
change poklad doklad=P2600001 set eet=ano prihranoi=ano
page "Přehled"
row 1
press "Oprava dokladu"
page "Položky"
press "Nový řádek"
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Řádek nelze přidat! Doklad byl předán do EET!"
expect list "Základ 21 %"
  "1 000,00"
