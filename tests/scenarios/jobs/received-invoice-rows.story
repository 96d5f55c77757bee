# A received invoice with rows counts for a job by each row that is not a set or a kit, with its own job or else the
# invoice's, and its goods receipt or else the invoice's; one without such rows counts by its bases. The rows are a
# list to look at.
date 10.03.2026
setting lVrkZakNotDruh ano
given zak1 zakazka=Z1 popis="Rekonstrukce" datum=01.03.2026
given zak1 zakazka=Z2 popis="Údržba" datum=01.03.2026
given zav1 doklad=FP26001 datum=03.03.2026 nazdod="Beta s.r.o." zakazka=Z1 zaklad22=9000 cisobjed=OB7
given zav1r typ=1 oznaceni=CEM nazev=Cement pocetnj=10 kcrad=1500 dan=21
given zav1r typ=2 oznaceni=MONT nazev=Montáž pocetnj=4 kcrad=2000 dan=21 zakazka=Z2
given zav1r typ=3 oznaceni=SADA nazev=Sada kcrad=5000
given zav1r typ=1 oznaceni=PISEK nazev=Písek pocetnj=5 kcrad=500 prijemka=P1
given zav1 doklad=FP26002 datum=04.03.2026 nazdod="Gama s.r.o." zakazka=Z1 zaklad22=300
open Zak1
row 1
page "Rozpis - náklady"
page "Faktury přijaté"
expect list "Č. dokladu" Označení Kč Objednávka Příjemka
  FP26001 CEM "1 500,00" OB7 ""
  FP26002 "" "300,00" "" ""
page "Kalkulace - náklady"
press "Načtení externích faktur z evidence přijatých faktur."
answer "externí faktury na tuto zakázku" Ano
expect extfakt "1 800,00"
page "Přehled"
row 2
page "Rozpis - náklady"
page "Faktury přijaté"
expect list "Č. dokladu" Označení Kč
  FP26001 MONT "2 000,00"

open Zav1r
expect list Doklad Zakázka
  FP26001 Z1
  FP26002 Z1
page "Řádky"
expect list Označení Zakázka Příjemka
  CEM "" ""
  MONT Z2 ""
  SADA "" ""
  PISEK "" P1
expect hidden "Nový záznam" "Oprava záznamu"
