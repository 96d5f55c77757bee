# A receipt with VAT is rounded to crowns, an expenditure is not; both are posted.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
expect "Č.dokladu" P2600001
type "Druh" PP
type "Účel platby" "Tržba"
type zaklad22 100.50
expect dan22 "21,11"
expect "Celkem Kč" "121,61"
screenshot cash-receipt
press "Uložení zápisu"
expect table poklad doklad pv kcs zaklad22 dan22 zaklad0 zaokrouh
  P2600001 P 122.00 100.50 21.11 0.39 0.39
expect table pokladr kcs zaklad22 dan22 zaklad0 dorovn
  122.00 100.50 21.11 0.39 ne
expect table uct2r md d kcs
  211000 602000 100.50
  211000 602000   0.39
  211000 343021  21.11
expect shown "Stav pokladny 1:  122,00 CZK"

# An expenditure keeps its hellers, and its VAT is rounded to them.
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
expect "Nárok" "1 - je nárok na odpočet"
type "Druh" PV
expect "Č.dokladu" P2600002
type "Účel platby" "Kancelářské potřeby"
type zaklad22 200.33
type zaklad5 10
expect "Celkem Kč" "253,60"
press "Uložení zápisu"
expect table poklad pv=V doklad kcs zaklad22 dan22 zaklad5 dan5 uplat
  P2600002 253.60 200.33 42.07 10.00 1.20 10.03.2026
expect table uct2r md d kcs
  211000 602000 100.50
  211000 602000   0.39
  211000 343021  21.11
  501000 211000 200.33
  501000 211000  10.00
  343021 211000  42.07
  343012 211000   1.20
expect table pokladny uct prijem vydej stav
  1 122.00 253.60 -131.60

# An edit takes the rounding back, and the save puts it in again.
page "Přehled"
row 1
press "Oprava dokladu"
expect "Celkem Kč" "121,61"
press "Uložení zápisu"
expect table poklad pv=P kcs zaklad0 zaokrouh
  122.00 0.39 0.39
expect table pokladny uct prijem vydej stav
  1 122.00 253.60 -131.60

# The cash book is summed and printed with its running balance, each document as a voucher.
page "Přehled"
press "Součty"
expect totals "Celkem" "122,00" "253,60" "122,00" "253,60"
expect totals "Celkem počet" 1 1 1 1
expect totals "Počet / Konečný stav" 2 "-131,60" 2 "-131,60"
expect totals "DPH - 21%" "21,11" "42,07" "21,11" "42,07"
screenshot cash-totals
press "OK"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/pokladna"
press "OK"
expect file "$TMP/pokladna.pdf" "Pokladní deník" "P2600001" "122,00" "122,00" "P2600002" "Kancelářské potřeby" "253,60" "-131,60"
page "Doklad"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/doklad"
press "OK"
expect file "$TMP/doklad.pdf" "pokladní doklad" "Celkem Kč" "Účtovací předpis" "211000 602000"
press "Další sestavy"
choose "včetně účtovacího předpisu a položek"
tick "Tisk kopie"
press "OK"
choose "PDF"
type "Soubor" "$TMP/kopie"
press "OK"
expect file "$TMP/kopie.pdf" "Příjmový pokladní doklad P2600001" "Položky" "Účtovací předpis" "Příjmový pokladní doklad P2600001"
