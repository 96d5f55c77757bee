# Recurring payables are summed, printed as a list and as a card, exported with their calendar, and carried in a
# package with their calendars, instalments and payments to another company.
given cisico ico=45274649 nazev="Beta a.s." foruhr="Převodní příkaz"
given zav4 evidcis=L001 druh=OP nazev="Leasing vozu" ico=45274649 firma="Beta a.s." ex=D1 narok=1 foruhr="Převodní příkaz" variabil=2026001 prvsplatka=31.1.2026 perioda=měsíc pocsplatek=2 splatka22=1000 dan22=210 splatka=1210 splatkauhr=1210 cena=2420 zaloha=100 zaplkcs=1210 zaplsplat=1
given zav4k datum=31.1.2026 zaklad22=1000 dan22=210 splatka=1210 kuhrade=1210
given zav4k datum=28.2.2026 zaklad22=1000 dan22=210 splatka=1210 kuhrade=1210
given zav4s datum=31.1.2026 zaklad22=1000 dan22=210 splatka=1210 kuhrade=1210 zaplaceno=ano
given zav4p zapldatum=2.2.2026 zaplzpusob=Banka zapldoklad=7 zaplkcs=1210
given zav4 evidcis=L002 druh=OP nazev="Pronájem skladu" ex=D1 narok=1 foruhr="Převodní příkaz" variabil=2026002 prvsplatka=1.3.2026 perioda=rok pocsplatek=1 cena=500 zaplaceno=ano
open Zav4
expect list "Předmět" "Zapl." "Konec" "Evid.číslo"
  "Leasing vozu" 1 ne L001
  "Pronájem skladu" 0 ano L002
screenshot recurring-list
press "Součty"
expect totals "Orientační cena" "2 920,00"
expect totals "Záloha na splátky" "100,00"
expect totals "Zaplaceno" "1 210,00"
expect totals "Orientačně zbývá k úhradě" "1 710,00"
expect totals "Počet záznamů" 2
screenshot recurring-totals
press "OK"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/seznam"
press "OK"
expect file "$TMP/seznam.pdf" "Závazky: opakující se platby" L001 "Leasing vozu" L002 "Pronájem skladu"

row 1
page "Kalendář"
press "Export dat do Excelu"
type "Soubor" "$TMP/kalendar.xls"
press "OK"
expect file "$TMP/kalendar.xlsx" Evid_číslo Datum_splátky Základ_21 DPH_21 K_úhradě L001
page "Karta"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/karta"
press "OK"
expect file "$TMP/karta.pdf" "Karta opakující se platby L001" "Beta a.s." "Splátkový kalendář" "Platby" "Banka"

given file $TMP/recurring/obsah.txt
  Opakující se závazky
press "Uložení do souboru"
file $TMP/recurring
expect message "Počet uložených záznamů: 2"

company sqlite
given cisico ico=45274649 nazev="Beta a.s."
open Zav4
press "Přihrání ze souboru"
file $TMP/recurring
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav4 evidcis splatka zaplkcs zaplsplat zaplaceno
  L001 1210.00 1210.00 1 ne
  L002 0.00 0.00 0 ano
expect table zav4k datum splatka
  31.1.2026 1210.00
  28.2.2026 1210.00
expect table zav4s datum zaplaceno
  31.1.2026 ano
expect table zav4p zaplzpusob zapldoklad zaplkcs
  Banka 7 1210.00

# The same package again: the cards that are here stay, and the incoming ones replace them when the options say so.
press "Přihrání ze souboru"
file $TMP/recurring
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav4 evidcis
  L001
  L002
setting nVrkPrihrej22 12
press "Přihrání ze souboru"
file $TMP/recurring
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav4 evidcis
  L001
  L002
expect table zav4k datum
  31.1.2026
  28.2.2026
