# A job changed in the goods rows grid is offered, as in the row's detail, to the document's item and other rows that
# hold the job it replaces; on Yes they take it.
given zak1 zakazka=Z2 popis="Rozpracovaná"
given zak1 zakazka=Z3 popis="Další"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "Zakázka" Z2
type zaklad22 1000
page "Řádky"
press "Nový řádek"
type "Název" "Židle"
press "Nový řádek"
type "Název" "Stůl"
type "Zakázka" Z3
answer "Změna hodnoty. Promítnout změnu do položek a řádků s původní hodnotou?" Ano
expect list Název Zakázka
  Židle Z3
  Stůl Z3
page "Položky"
expect list Zakázka
  Z3
