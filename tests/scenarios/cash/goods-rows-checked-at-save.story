# The goods rows of a cash document judged at its save: a rate that the day of supply lacks, and rows that come to
# more than the document; the titles and where the user is taken.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "Účel platby" "Nákup do dílny"
type zaklad22 1000
page "Řádky"
press "Nový řádek"
type "Název" "Kniha"
type "Množství NJ" 1
type "Cena NJ" 100
type "DPH" 12
page "Doklad"
type "Uskut.zd.pl." 15.12.2023
screenshot goods-datechange
answer "Byly změněny sazby DPH" Ne
press "Uložení zápisu"
screenshot goods-rate
# The warning has no title of its own: its box bears the main window's.
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Na řádku máte nepovolenou sazbu DPH!"
expect page "Řádky"
screenshot goods-rate-after
expect table poklad doklad
page "Doklad"
type "Uskut.zd.pl." 10.3.2026
answer "Byly změněny sazby DPH" Ne
page "Řádky"
type "Cena NJ" 5000
press "Uložení zápisu"
expect window "Pokladní deník"
screenshot goods-total
answer "Součet řádků je větší než částka za doklad celkem. Rozdíl je" Enter
expect table poklad doklad
press "Uložení zápisu"
answer "Součet řádků je větší než částka za doklad celkem. Rozdíl je" Ano
expect table poklad kcs
  1210.00
