# The charts of the advance invoices speak of them and count their payments; the export writes the listed ones.
include advance.steps
press "Zaplacení faktury v hotovosti"
type "Částka" 2100
press "OK"
press "Grafy a tabulky"
choose "Stav pohledávek z vydaných zálohových faktur"
page "Tabulka"
expect list "Datum" "Stav pohledávek"
  10.03.2026 "10 000,00"
screenshot advance-chart-balance
press "Zavřít"
press "Grafy a tabulky"
choose "Vývoj pohledávek po měsících"
expect window "Vývoj pohledávek z vydaných zálohových faktur po měsících za rok 2026"
page "Tabulka"
expect list "Období" "Vystavené" "Splatné" "Zaplacené"
  I.    "0,00"      "0,00"      "0,00"
  II.   "0,00"      "0,00"      "0,00"
  III.  "12 100,00" "12 100,00" "2 100,00"
  IV.   "0,00"      "0,00"      "0,00"
  V.    "0,00"      "0,00"      "0,00"
  VI.   "0,00"      "0,00"      "0,00"
  VII.  "0,00"      "0,00"      "0,00"
  VIII. "0,00"      "0,00"      "0,00"
  IX.   "0,00"      "0,00"      "0,00"
  X.    "0,00"      "0,00"      "0,00"
  XI.   "0,00"      "0,00"      "0,00"
  XII.  "0,00"      "0,00"      "0,00"
press "Zavřít"

# The export offers the spreadsheet only; an unpaid advance invoice has no line among the payments.
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Jiná záloha"
type kcs 300
press "Uložení zápisu"
page "Přehled"
press "Export dat do Excelu"
expect hidden "CSV"
choose "zkrácené hlavičky + platby"
type "Soubor" platby.xls
screenshot advance-export
press "OK"
expect file "$TMP/platby.xlsx" "Č_faktury" "Zapl_Kč" "26200001" "2100"
expect not-in-file "$TMP/platby.xlsx" "26200002"
press "Export dat do Excelu"
choose "zkrácené hlavičky + řádky"
type "Soubor" řádky.xls
press "OK"
expect file "$TMP/řádky.xlsx" "Označení" "26200001" "Záloha na stavební práce" "26200002" "Jiná záloha"
