# The foreign-currency cash book is summed from the opening balances of its currencies, printed, exported and charted.
given kurzy mena=USD nazev="Americký dolar" mnozstvi=1 vnakup=20 vprodej=21 pocstav=10 pocstavkc=200 stav=10 stavkc=200
change kurzy mena=EUR set pocstav=100 pocstavkc=2500 prijem=100 vydej=10 stav=190 prijemkc=2500 vydejkc=250 stavkc=4750
given poklad_z doklad=P1 pv=P druh=PP datum=2.2.2026 zaplaceno=2.2.2026 mena=EUR kurz=25 castka=100 kcs=2500 kdo="Alfa s.r.o." obsah="Tržba" ex=OS
given poklad_z doklad=V1 pv=V druh=PV datum=3.3.2026 zaplaceno=3.3.2026 mena=EUR kurz=25 castka=10 kcs=250 kdo="Beta a.s." obsah="Nákup" ex=OS
open Poklad_z

press "Součty"
expect totals "Počáteční stav" "110,00"
expect totals "Příjem do pokladny" "100,00"
expect totals "Výdej z pokladny" "10,00"
expect totals "Poč.stav + příjem - výdej" "200,00"
expect totals "Počáteční stav v Kč" "2 700,00"
expect totals "Poč.stav + příjem - výdej v Kč" "4 950,00"
press "OK"

press "Výběr zápisů"
choose "Údaj 1" "Měna"
choose "Podmínka 1" "="
type "Hodnota 1" EUR
press OK
press "Součty"
expect window "Valutový pokladní deník (Měna: EUR)"
expect totals "Počáteční stav" "100,00"
expect totals "Poč.stav + příjem - výdej v Kč" "4 750,00"
screenshot foreign-cash-totals
press "OK"
press "Výběr zápisů"
press "Zrušit výběr"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/deník"
press "OK"
expect file "$TMP/deník.pdf" "Valutový pokladní deník" "Alfa s.r.o." "2 500,00" "Beta a.s." "250,00" "4 950,00"

press "Export dat do Excelu"
choose "zkrácené tvary pokladních dokladů"
type "Soubor" "$TMP/deník.xls"
press "OK"
expect file "$TMP/deník.xlsx" "Měna" "Doklad" "Firma" "Částka" "Kč" "Alfa s.r.o." "<v>2500</v>"

press "Grafy a tabulky"
choose "Stav valutové pokladny"
screenshot foreign-cash-chart
press "Zavřít"

page "Doklad"
press "Další sestavy"
choose "včetně účtovacího předpisu"
press "OK"
expect shown "Valutový pokladní doklad V1"
choose "PDF"
type "Soubor" doklad
press "OK"
expect file "$TMP/doklad.pdf" "Výdajový valutový pokladní doklad V1" "Beta a.s." "10,00 EUR" "Celkem Kč 250,00" "Účtovací předpis"
