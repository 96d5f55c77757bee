# Other payables are summed, printed as a list and as a card, and exported with their payments.
include other-debts.steps
given zav2 doklad=OP9 druh=OP datum=1.3.2026 pripad=1.3.2026 splatnost=5.3.2026 foruhr="Převodní příkaz" kdo=Gama kcs=300 zaplkcs=350 zaplaceno=ano variabil=9
given zav2p zapldatum=4.3.2026 zaplzpusob=Banka zapldoklad=7 zaplkcs=350
press "Zavření evidence"
open Zav2
press "Součty"
expect totals "Celkem Kč" "2 300,00"
expect totals "Zaplaceno" "350,00"
expect totals "- z toho přeplaceno" "50,00"
expect totals "Zbývá k úhradě" "1 950,00"
expect totals "Počet záznamů" 2
screenshot other-payables-totals
press "OK"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/seznam"
press "OK"
expect file "$TMP/seznam.pdf" "Evidence ostatních závazků" OP9 Gama OP2600001 "Beta a.s." "2 300,00"

page "Platby"
press "Export dat do Excelu"
type "Soubor" "$TMP/zavazky.xls"
press "OK"
expect file "$TMP/zavazky.xlsx" Doklad Věřitel Celkem_Kč Zapl_zpusob OP9 Gama Banka
expect not-in-file "$TMP/zavazky.xlsx" OP2600001

page "Přehled"
sort "Doklad"
row 2 "Doklad"
page "Doklad"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/zavazek"
press "OK"
expect file "$TMP/zavazek.pdf" "Ostatní závazek OP9" Gama "Banka" "350,00" "Částka Kč"
# A payable with no payment prints its payments' total with its decimals.
page "Přehled"
row 1 "Doklad"
page "Doklad"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/nezaplaceny"
press "OK"
expect file "$TMP/nezaplaceny.pdf" "Ostatní závazek OP2600001" "Celkem" "0,00" "Zaplaceno"

# What is owed day by day over the period of the listed payables, and their twelve months.
press "Grafy a tabulky"
choose "Stav ostatních závazků"
page "Tabulka"
expect list "Datum" "Stav závazků"
  01.03.2026    "300,00"
  04.03.2026    "-50,00"
  10.03.2026 "1 950,00"
screenshot other-payables-chart
press "Zavřít"
press "Grafy a tabulky"
choose "Vývoj po měsících"
expect window "Vývoj ostatních závazků po měsících za rok 2026"
page "Tabulka"
expect list "Období" "Zapsané" "Splatné" "Zaplacené"
  I.    "0,00"     "0,00"     "0,00"
  II.   "0,00"     "0,00"     "0,00"
  III.  "2 300,00" "2 300,00" "350,00"
  IV.   "0,00"     "0,00"     "0,00"
  V.    "0,00"     "0,00"     "0,00"
  VI.   "0,00"     "0,00"     "0,00"
  VII.  "0,00"     "0,00"     "0,00"
  VIII. "0,00"     "0,00"     "0,00"
  IX.   "0,00"     "0,00"     "0,00"
  X.    "0,00"     "0,00"     "0,00"
  XI.   "0,00"     "0,00"     "0,00"
  XII.  "0,00"     "0,00"     "0,00"
press "Zavřít"
