# The customs declarations on the list are summed by rate, exported with their payments, printed and charted.
given zav_jcd doklad=FP1 druh=FP datum=2.3.2026 dosla=3.3.2026 splatnost=20.3.2026 nazcel="Celní úřad Praha" nazdod="Alfa GmbH" variabil=111 ex=EX narok=1 clo=500 spotrdan=300 zaklad22=1000 dan22=210 zaklad0=90 kcs=1010 zaplkcs=1100 zaplaceno=ano
given zavp_jcd zapldatum=5.3.2026 zaplzpusob=Banka zaplucet=1 zapldoklad=B7 zaplkcs=1100
given zav_jcd doklad=FP2 druh=FP datum=4.3.2026 dosla=4.3.2026 splatnost=1.3.2026 nazcel="Celní úřad Praha" nazdod="Beta SE" variabil=222 ex=EX narok=1 dobropis=ano clo=100 zaklad5=500 dan5=60 kcs=160
menu "Závazky" "Evidence JSD"
screenshot customs-overview
press "Součty"
expect totals "Celkem Kč" "" "1 170,00"
expect totals "- z toho přeplaceno" "" "90,00"
expect totals "Zbývá k úhradě" "" "70,00"
expect totals "Základ - 0%" "90,00" ""
expect totals "Základ/DPH - 12%" "500,00" "60,00"
expect totals "Základ/DPH - 21%" "1 000,00" "210,00"
expect totals "Základ/DPH - celkem" "1 590,00" "270,00"
expect totals "Spotřební daň/Clo" "300,00" "600,00"
expect totals "Počet záznamů" "" 2
screenshot customs-totals
press "OK"

page "Platby"
press "Export dat do Excelu"
type "Soubor" platby.xls
press "OK"
expect file "$TMP/platby.xlsx" "Číslo_JSD" "Zapl_Kč" "FP1" "B7" "1100"
expect not-in-file "$TMP/platby.xlsx" FP2

page "Přehled"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/seznam"
press "OK"
expect file "$TMP/seznam.pdf" "Evidence JSD" "FP1" "FP2" "1 170,00"
page "JSD"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/jsd"
press "OK"
expect file "$TMP/jsd.pdf" "Jednotný správní doklad"

page "Přehled"
press "Grafy a tabulky"
choose "Vývoj závazků z JSD"
screenshot customs-chart
page "Tabulka"
expect list "Datum" "Došlé" "Splatné" "Zaplacené"
  03.03.2026 "1 010,00" "0,00" "0,00"
  04.03.2026 "1 170,00" "0,00" "0,00"
press "Zavřít"
