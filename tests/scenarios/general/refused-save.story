# A save that the checks refuse tells every fault at once, stores nothing and keeps what the user typed.
change cisdokl druh=X set dan22md=343021
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
choose "P/V/N" V
type "Předmět" "Oprava stroje"
page "Položky"
row 1
type zaklad22 1000
type md 511000
type d 321000
press "Nový řádek"
type zaklad0 50
type md 518000
type d 321000
press "Uložení zápisu"
expect message "Datum uskutečnění zdanitelného plnění nemůže být prázdné!"
expect message "Typ daňového dokladu musí být vyplněn!"
expect message "Nárok na odpočet DPH musí být vyplněn!"
expect table uct5 doklad
expect table uct2r md
expect focus "Uskut.zd.pl."
page "Položky"
expect "Celkem Kč" "1 260,00"
expect list "Základ 21 %" "DPH 21 %" "Základ 0%" "Má dáti"
  "1 000,00" "210,00" "0,00" 511000
  "0,00" "0,00" "50,00" 518000

page "Doklad"
type "Uskut.zd.pl." 10.03.2026
choose "Typ" D1
choose "Nárok" 0
press "Uložení zápisu"
expect message "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!"
expect table uct5 doklad
choose "Nárok" 1

# A full disk in the middle of the save stores nothing and burns no number.
fail statement 6
press "Uložení zápisu"
answer "Na disku není místo." Ignorovat
expect table uct5 doklad
expect "Č.dokladu" X2600001
page "Položky"
expect list "Základ 21 %" "Má dáti"
  "1 000,00" 511000
  "0,00" 518000
press "Uložení zápisu"
expect table uct5 doklad kcs uskut uplat narok ex
  X2600001 1260.00 10.03.2026 10.03.2026 1 D1
expect table uct2r md d kcs
  511000 321000 1000.00
  343021 321000 210.00
  518000 321000 50.00
