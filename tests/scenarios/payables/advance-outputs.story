# The received advance invoices on the list are summed by rate, exported with their payments, printed and charted.
given zav3 doklad=FZ1 druh=FZP datum=2.3.2026 dosla=3.3.2026 splatnost=20.3.2026 nazdod="Alfa s.r.o." variabil=111 mena=CZK kurz=1 ex=D1 narok=1 zaklad22=1000 dan22=210 zaklad0=90 kcs=1300 castka=1300 zaplkcs=1400 zaplcastka=1400 zaplaceno=ano
given zav3p zapldatum=5.3.2026 zaplzpusob=Banka zaplucet=1 zapldoklad=B7 zaplkcs=1400 zaplcastka=1400
given zav3 doklad=FZ2 druh=FZP datum=4.3.2026 dosla=4.3.2026 splatnost=1.3.2026 nazdod="Beta a.s." variabil=222 mena=EUR kurz=25 ex=D1 narok=1 zaklad5=500 dan5=60 zaklad5c=20 dan5c=2.4 kcs=560 castka=22.4
menu "Závazky" "Evidence přijatých zálohových faktur"
screenshot advance-overview
press "Součty"
expect totals "Celkem Kč" "" "1 860,00"
expect totals "- z toho přeplaceno" "" "100,00"
expect totals "Zbývá k úhradě" "" "460,00"
expect totals "Základ - 0%" "90,00" ""
expect totals "Základ / DPH - 12%" "500,00" "60,00"
expect totals "Základ / DPH - 21%" "1 000,00" "210,00"
expect totals "Základ / DPH - celkem" "1 590,00" "270,00"
expect totals "Počet záznamů" "" 2
screenshot advance-totals
press "OK"

page "Platby"
press "Export dat do Excelu"
screenshot advance-export
type "Soubor" platby.xls
press "OK"
expect file "$TMP/platby.xlsx" "Č_faktury" "Zapl_Kč" "FZ1" "B7" "1400"
expect not-in-file "$TMP/platby.xlsx" FZ2

page "Přehled"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/seznam"
press "OK"
expect file "$TMP/seznam.pdf" "Evidence přijatých zálohových faktur" "FZ1" "FZ2" "1 860,00"
page "Faktura"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/zaloha"
press "OK"
expect file "$TMP/zaloha.pdf" "Přijatá zálohová faktura"

page "Přehled"
press "Grafy a tabulky"
choose "Vývoj závazků z přijatých zálohových faktur"
screenshot advance-chart
page "Tabulka"
expect list "Datum" "Došlé" "Splatné" "Zaplacené"
  03.03.2026 "1 300,00" "0,00" "0,00"
  04.03.2026 "1 860,00" "0,00" "0,00"
press "Zavřít"

# The arrivals sort newest first, however often their heading is clicked.
sort "Došla"
expect list "Č.faktury" "Došla"
  FZ2 04.03.2026
  FZ1 03.03.2026
sort "Došla"
expect list "Č.faktury"
  FZ2
  FZ1
