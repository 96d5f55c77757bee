# The current journal is read by documents or by lines, and leads to the documents that were posted.
include small-journal.steps
given uct2 doklad=260001 obdobi=03 datum=9.3.2026 datpripad=9.3.2026 zdroj="Vydané faktury" kcs=-50 schvaleno=ano rucne=ano
given uct2r md=311000 d=604000 kcs=-50
given invoice doklad=260001 datum=9.3.2026 id_denik=6
given invoice doklad=260002 datum=9.3.2026
change uct2 doklad=N2 set schvaleno=ano
open Uct_1
user Mladší 49
menu "Účetnictví" "Účetní deník"
expect hidden "Nový doklad" "Oprava dokladu" "Schválit zaúčtování uvedeného dokladu"

press "Rozšířené zobrazení po řádcích"
expect disabled "Doklad"
expect list "Č.dokladu" "Má dáti" "Dal" "Částka Kč"
  O1 221000 701000 "200 000,00"
  O1 701000 411000 "200 000,00"
  F1 311000 602000 "10 000,00"
  F1 311000 343021 "2 100,00"
  N1 501000 221000 "4 000,00"
  N2 501000 221000 "500,00"
  Z1 602000 710000 "10 000,00"
  260001 311000 604000 "-50,00"
screenshot ledger-journal-lines
key Up
expect current "Č.dokladu" Z1
sort "Dal"
find 343
expect current "Č.dokladu" F1
sort "Č.dokladu"
find n2
press "Rozšířené zobrazení po řádcích"
expect current "Č.dokladu" N2

page "Doklad"
jump "Číslo dokladu"
expect message "Pro evidenci „Převod“ není v programu žádné okno."
press "První doklad"
jump "Číslo dokladu"
page "Přehled"
expect current "Č.faktury" 260001
