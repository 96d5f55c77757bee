# A stocktaking locks its warehouse up to its day: goods are issued there neither by the button of a stored invoice
# nor by the save of one, the warning naming the day to move past, and nothing of the issue is kept.
include customer.steps
include cards.steps
given sklinv doklad=INV0001 sklad=1 datum=10.3.2026 poznamka="Roční inventura"
# Another warehouse's stocktaking locks only that warehouse.
given sklinv doklad=INV0002 sklad=2 datum=31.3.2026
open SklInv
expect list "Datum inventury" Doklad Sklad
  10.03.2026 INV0001 1
  31.03.2026 INV0002 2
expect hidden "Nový zápis" "Oprava zápisu"

open Fak1
include stock-invoice.steps
key Ctrl+R
type "Označení" KNIHA
type "Počet" 2
press "Uložení zápisu"
press "Vygenerovat výdejku"
expect message "Doklad nelze uložit do období uzamčeného dokladovou inventurou.\nDatum inventury je 10.03.2026, změňte datum.\nGenerování výdejky."
expect message "Výdejku nelze vygenerovat."
expect table poh1 doklad dodlist
  26100001 ""
expect table poh1r material vydejka
  KNIHA ""
expect table sklpoh doklad
expect table sklkarta oznaceni=KNIHA stavpj
  5

setting lVrkOdpDleFak ano
include stock-invoice.steps
key Ctrl+R
type "Označení" SROUB
type "Počet" 1
press "Uložení zápisu"
expect message "Doklad nelze uložit do období uzamčeného dokladovou inventurou.\nDatum inventury je 10.03.2026, změňte datum.\nGenerování výdejky."
expect table poh1 doklad
  26100001
expect table sklpoh doklad

# A day later the goods move after the stocktaking: the first save moves the invoice's dates to the new working date
# and stops, the second saves.
date 11.3.2026
press "Uložení zápisu"
page "Faktura"
expect datum 11.03.2026
press "Uložení zápisu"
expect table poh1 doklad dodlist
  26100001 ""
  26100002 SV2600001
expect table sklkarta oznaceni=SROUB stavpj
  99
