# The foreign-currency statements are summed by currency, printed, exported and charted.
given kurzy mena=USD nazev="Americký dolar" mnozstvi=1 vnakup=20 vprodej=21
given banka_z uct=E doklad=1 pv=P druh=BP datum=2.2.2026 zaplaceno=2.2.2026 mena=EUR kurz=25 castka=100 kcs=2500 ico=25063677 organ="Alfa s.r.o."
given banka_z uct=E doklad=2 pv=V druh=BV datum=3.3.2026 zaplaceno=3.3.2026 mena=EUR kurz=25 castka=10 kcs=250 organ="Alfa s.r.o."
given banka_z uct=U doklad=1 pv=P druh=BP datum=4.3.2026 zaplaceno=4.3.2026 mena=USD kurz=20 castka=50 kcs=1000 organ="Beta a.s."
open Banka_z

# Without a restriction the amounts of both currencies add up; those in crowns are apart.
press "Součty"
expect totals "Příjem" "150,00"
expect totals "Výdej" "10,00"
expect totals "Příjem - výdej" "140,00"
expect totals "Příjem v Kč" "3 500,00"
expect totals "Výdej v Kč" "250,00"
expect totals "Příjem Kč - výdej Kč" "3 250,00"
press "OK"

press "Výběr zápisů"
choose "Údaj 1" "Měna"
choose "Podmínka 1" "="
type "Hodnota 1" EUR
press OK
press "Součty"
expect window "Valutové bankovní výpisy (Měna: EUR)"
expect totals "Příjem" "100,00"
expect totals "Příjem Kč - výdej Kč" "2 250,00"
screenshot foreign-bank-totals
press "OK"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/výpisy"
press "OK"
expect file "$TMP/výpisy.pdf" "Valutové bankovní výpisy" "Alfa s.r.o." "2 500,00" "250,00"
expect not-in-file "$TMP/výpisy.pdf" "Beta a.s."

press "Export dat do Excelu"
choose "zkrácené tvary dokladů"
type "Soubor" "$TMP/výpisy.xls"
press "OK"
expect file "$TMP/výpisy.xlsx" "Měna" "Doklad" "PV" "Firma" "Částka" "Alfa s.r.o." "<v>2500</v>"
expect not-in-file "$TMP/výpisy.xlsx" "Beta a.s."
press "Výběr zápisů"
press "Zrušit výběr"

press "Grafy a tabulky"
choose "Obrat po měsících"
screenshot foreign-bank-chart
press "Zavřít"

page "Doklad"
press "Tisk"
choose "PDF"
type "Soubor" zápis
press "OK"
expect file "$TMP/zápis.pdf" "Výpis z valutového bankovního výpisu 2" "Alfa s.r.o." "10,00 EUR" "Kurz 25,000" "Celkem Kč 250,00"
