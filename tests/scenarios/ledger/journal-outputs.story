# The journal is summed, printed and exported as it is listed.
setting cVrkFirma "Alfa s.r.o."
given uct2c doklad=A1 druh=UD obdobi=01 datum=15.1.2026 datpripad=15.1.2026 obsah=Poštovné kcs=34.50
given uct2rc md=518000 d=211000 text=Známky kcs=34.50
given uct2c doklad=A2 druh=UD obdobi=02 datum=1.2.2026 datpripad=1.2.2026 obsah=Nájem firma="Beta a.s." kcs=1210
given uct2rc md=518000 d=321000 text=Základ kcs=1000
given uct2rc md=343021 d=321000 text=DPH kcs=210
menu "Účetnictví" "Archiv" "Účetní deník"

press "Součty"
expect totals "Počet zápisů" 2
expect totals "Celkem Kč" "1 244,50"
screenshot totals
press "OK"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/deník"
press "OK"
expect file "$TMP/deník.pdf" A1 "518000 211000 Známky" A2 "343021 321000 DPH" "Celkem 1 244,50"

press "Další sestavy"
choose "Účetní doklady po obdobích"
choose "PDF"
type "Soubor" období
press "OK"
expect file "$TMP/období.pdf" "Období 01 celkem 34,50" "Období 02 celkem 1 210,00"

# A file that cannot be replaced stops the export.
given file "$TMP/zamčený.xlsx/x"
press "Export dat do Excelu"
choose "zkrácené tvary dokladů"
screenshot export-dialog
type "Soubor" zamčený.xls
press "OK"
expect message "Výstupní soubor již existuje a je bohužel uzamčen!"
type "Soubor" deník.xls
press "OK"
expect file "$TMP/deník.xlsx" A1 "<v>34.5</v>" A2

page "Doklad"
press "Tisk"
expect hidden "Excel"
choose "PDF"
type "Soubor" doklad
press "OK"
expect file "$TMP/doklad.pdf" "Účetní doklad A2" "Beta a.s." "343021" "Celkem Kč 1 210,00"
expect not-in-file "$TMP/doklad.pdf" Známky

# Its package takes the lines along.
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 2"
company
open Uct2Archiv
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table uct2rc md kcs
  518000 34.50
  518000 1000
  343021 210
