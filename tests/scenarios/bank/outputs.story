# The statements are summed from the accounts' opening balances, printed, exported, charted and transferred.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" pocstav=10000 pocstavzah=10000 prijem=1000 vydej=200 stav=10800 prijemzahr=1000 vydejzahr=200 stavzahr=10800
given banucty uct=2 nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano pocstav=2500 pocstavzah=100 prijem=250 stav=2750 prijemzahr=10 stavzahr=110
given banka uct=1 doklad=1 pv=P druh=BP datum=2.2.2026 zaplaceno=2.2.2026 mena=CZK kurz=1 castka=1000 kcs=1000 organ="Alfa s.r.o." poznamka=Vklad
given bankar castka=1000 kcs=1000 md=221000 d=648000
given banka uct=1 doklad=2 pv=V druh=BV datum=3.3.2026 zaplaceno=3.3.2026 mena=CZK kurz=1 castka=200 kcs=200 poznamka=Poplatky
given bankar castka=200 kcs=200 md=568000 d=221000
given banka uct=2 doklad=1 pv=P druh=BP datum=4.2.2026 zaplaceno=4.2.2026 mena=EUR kurz=25 castka=10 kcs=250 poznamka="Úrok"
given bankar castka=10 kcs=250 md=221000 d=648000
open Banka

press "Součty"
expect totals "Počáteční stav (Měna / Kč)" "10 100,00" "12 500,00"
expect totals "Příjem (Měna / Kč)" "1 010,00" "1 250,00"
expect totals "Výdej (Měna / Kč)" "200,00" "200,00"
expect totals "Konečný stav (Měna/Kč)" "10 910,00" "13 550,00"
expect totals "Počet záznamů" "" 3
press "OK"

# From March on, in crowns only: February's receipt counts in the opening balance, the euro account nowhere.
press "Výběr zápisů"
choose "Údaj 1" "Datum"
choose "Podmínka 1" "≥"
type "Hodnota 1" 1.3.2026
choose "Údaj 2" "Měna"
choose "Podmínka 2" "="
type "Hodnota 2" CZK
press OK
press "Součty"
screenshot bank-totals
expect totals "Počáteční stav (Měna / Kč)" "11 000,00" "11 000,00"
expect totals "Výdej (Měna / Kč)" "200,00" "200,00"
expect totals "Konečný stav (Měna/Kč)" "10 800,00" "10 800,00"
press "OK"
press "Výběr zápisů"
press "Zrušit výběr"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/výpisy"
press "OK"
expect file "$TMP/výpisy.pdf" "Evidence bankovních výpisů" "12 500,00" "Alfa s.r.o." "13 500,00" "Celkem 1 250,00 200,00"

press "Další sestavy"
choose "Bankovní výpisy po účtech"
choose "PDF"
type "Soubor" "$TMP/po účtech"
press "OK"
expect file "$TMP/po účtech.pdf" "10 000,00" "11 000,00" "10 800,00" "2 500,00" "2 750,00"

press "Export dat do Excelu"
choose "zkrácené tvary dokladů"
type "Soubor" "$TMP/výpisy.xls"
press "OK"
expect file "$TMP/výpisy.xlsx" "Částka_Kč" "Alfa s.r.o." "<v>1000</v>"

page "Doklad"
press "Tisk"
choose "PDF"
type "Soubor" zápis
press "OK"
expect file "$TMP/zápis.pdf" "Výpis z bankovního výpisu 2" "Poplatky" "568000 221000 200,00" "Celkem Kč 200,00"

press "Grafy a tabulky"
choose "Stav bankovních účtů"
screenshot bank-chart
press "Zavřít"

# A copy continues the account's newest statement, which need not be the one copied.
press "První zápis"
expect "Č.výpisu" 1
press "Kopie zápisu"
expect "Č.výpisu" 2
expect "Zaplaceno" 03.03.2026
expect "Datum" 10.03.2026
expect "Účel platby" Vklad
press "Obnovení původního stavu"

press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 3"
company
open Banka
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table banka uct doklad pv kcs
  1 1 P 1000.00
  1 2 V 200.00
  2 1 P 250.00
expect table bankar md d kcs
  221000 648000 1000.00
  568000 221000 200.00
  221000 648000 250.00
# They came without journal documents, and are posted as they arrive.
expect table uct2r md d kcs
  221000 648000 1000.00
  568000 221000 200.00
  221000 648000 250.00
