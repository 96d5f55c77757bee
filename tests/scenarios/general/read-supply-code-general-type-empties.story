# A general receipt whose type is changed to one that allows no supply code loses its code, on the page and in the books.
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
choose "Nárok" X
choose "Typ" U5
choose "Kód plnění" 0
choose "Typ" D1
pass "Typ"
expect disabled "Kód plnění"
expect kodpln ""
type zaklad0 100
page "Položky"
row 1
type md 311000
type d 602000
press "Uložení zápisu"
expect table uct5 pv ex kodpln
  P D1 ""
