# A job changed in a cash item's detail is offered to the document's other items that hold the job it replaces, as a
# job changed in the header is; the question has No as its default.
given zak1 zakazka=Z2 popis="Rozpracovaná"
given zak1 zakazka=Z3 popis="Další"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Zakázka" Z2
page "Položky"
row 1
press "Detail řádku"
type "Základ 21 %" 100
press "Nový řádek"
type "Základ 21 %" 50
expect "Zakázka" Z2
type "Zakázka" Z3
answer "Změna hodnoty. Promítnout změnu do položek a řádků s původní hodnotou?" Enter
expect "Zakázka" Z3
