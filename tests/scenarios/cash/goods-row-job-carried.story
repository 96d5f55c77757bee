# A job changed in a goods row's detail is offered to the document's item and other rows that hold the job it
# replaces; on Yes they take it, and a row of another job keeps its own. The grid offers it too, and on No the others
# keep theirs.
given zak1 zakazka=Z2 popis="Rozpracovaná"
given zak1 zakazka=Z3 popis="Další"
given zak1 zakazka=Z4 popis="Jiná"
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "Zakázka" Z2
page "Řádky"
press "Nový řádek"
type "Název" "Židle"
press "Nový řádek"
type "Název" "Stůl"
type "Zakázka" Z4
answer "Změna hodnoty. Promítnout změnu do položek a řádků s původní hodnotou?" Ne
press "Nový řádek"
type "Název" "Skříň"
type "Zakázka" Z2
answer "Změna hodnoty. Promítnout změnu do položek a řádků s původní hodnotou?" Ne
press "Detail řádku"
type "Zakázka" Z3
answer "Změna hodnoty. Promítnout změnu do položek a řádků s původní hodnotou?" Ano
press "Detail řádku"
expect list Název Zakázka
  Židle Z3
  Stůl Z4
  Skříň Z3
page "Položky"
expect list Zakázka
  Z3
