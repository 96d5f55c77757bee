# The totals and the cash book of a selection start from all that the register held before its first day.
change pokladny uct=1 set pocstav=1000 stav=1000 pocstavc=1000 stavc=1000
given pokladny uct=2 nazev="Prodejna" pocstav=50 stav=50 pocstavc=50 stavc=50
# A register whose code begins with the chosen one is another register.
given pokladny uct=10 nazev="Trezor" pocstav=7 stav=7 pocstavc=7 stavc=7
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type zaklad0 200
press "Uložení zápisu"
date 11.03.2026
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad0 70
press "Uložení zápisu"
page "Přehled"
press "Výběr zápisů"
choose "Údaj 1" "Zaplaceno"
choose "Podmínka 1" "≥"
type "Hodnota 1" 11.03.2026
choose "Údaj 2" "Pokladna"
choose "Podmínka 2" "="
type "Hodnota 2" 1
press OK
expect list "Doklad"
  P2600002
press "Součty"
expect window "Pokladní deník (Pokladna: 1)"
expect totals "Počáteční stav" "" "1 200,00" "" "1 200,00"
expect totals "Počet / Konečný stav" 1 "1 130,00" 1 "1 130,00"
press "OK"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/výběr"
press "OK"
expect file "$TMP/výběr.pdf" "Počáteční stav" "1 200,00" "P2600002" "70,00" "1 130,00"

# The chart of the balance starts from all registers and all that happened before the list.
press "Grafy a tabulky"
choose "Stav pokladny"
page "Tabulka"
expect list "Datum" "Stav pokladny"
  11.03.2026 "1 187,00"
screenshot cash-chart
press "Zavřít"
