# In tax records a job takes its costs from the documents of the registers as in full books, not from a journal: a
# cash expenditure typed for the job counts without its tax though it lies in the cash journal, a general document
# and a received invoice count by their rows, and an issued invoice is the job's income.
company tax-records
setting lVrkZakNotDruh ano
given cisico ico=25063677 nazev="Alfa s.r.o."
given zak1 zakazka=Z1 popis="Rekonstrukce" ico=25063677 zakaznik="Alfa s.r.o." datum=01.03.2026
given zav1 doklad=FP26001 datum=03.03.2026 nazdod="Beta s.r.o." zakazka=Z1 zaklad22=1000 dan22=210 kcs=1210
given uct5 doklad=VD26001 pv=V datum=04.03.2026 uskut=04.03.2026 kcs=300
given uct5r kcs=300 zakazka=Z1
given invoice doklad=FV26001 zakazka=Z1 icoodb=25063677 nazodb="Alfa s.r.o." datum=07.03.2026
  typ kcs kcraduct dan nazev
  2   2000 2000    21  Práce
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "Zakázka" Z1
type zaklad22 400
press "Uložení zápisu"
expect table uct8r sloupec kcs
  3.01. 400.00
  5.01.  84.00
expect table pokladr zakazka kcs
  Z1 484.00

open Zak1
press "Aktualizace zakázek aktuálního období"
answer "Přejete si načíst aktuální stav" Ano
expect table zak1 zakazka extfakt extnak vud fak celkem
  Z1 1000.00 400.00 300.00 2000.00 1700.00
page "Rozpis - náklady"
page "Pokladna výdej"
expect list "Kč"
  "400,00"
screenshot job-tax-records-cash
