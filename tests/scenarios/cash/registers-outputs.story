# The cash registers are printed, summed, exported and carried to another company.
setting cVrkFirma "Alfa s.r.o."
change pokladny uct=1 set pocstav=1000 pocstavc=1000 prijem=300 prijemc=300 vydej=100 vydejc=100 stav=1200 stavc=1200
given pokladny uct=E nazev="Eurová pokladna" mena=EUR pocstav=2500 pocstavc=100 prijem=1260 prijemc=50 vydej=750 vydejc=30 roczuct=12 stav=3022 stavc=120
menu "Pokladna" "Pokladny"
press "Součty"
expect totals "Počáteční stav" "3 500,00"
expect totals "Příjem" "1 560,00"
expect totals "Výdej" "850,00"
expect totals "Stav" "4 222,00"
screenshot cash-registers-totals
press "OK"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/pokladny"
press "OK"
expect file "$TMP/pokladny.pdf" "Pokladny" "Alfa s.r.o." "1 Hlavní pokladna CZK 1 000,00 300,00 100,00 1 200,00" "Celkem 3 500,00 1 560,00 850,00 4 222,00"
press "Další sestavy"
choose "Stav pokladen v jejich měnách"
choose "PDF"
type "Soubor" "$TMP/měny"
press "OK"
expect file "$TMP/měny.pdf" "E Eurová pokladna EUR 100,00 50,00 30,00 120,00"
expect not-in-file "$TMP/měny.pdf" "Celkem"

row 2
page "Pokladna"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/pokladna"
press "OK"
expect file "$TMP/pokladna.pdf" "Pokladna E" "Eurová pokladna" "Počáteční stav 2 500,00 100,00" "Roční zúčt. kurz. rozdílů 12,00" "Konečný stav 3 022,00 120,00" "Stav pokladny v Kč 3 022,00"

page "Přehled"
press "Export dat do Excelu"
type "Soubor" "$TMP/plné.xls"
press "OK"
expect file "$TMP/plné.xlsx" "cisradap" "pocstavc" "Eurová pokladna"
expect not-in-file "$TMP/plné.xlsx" "id_provoz" "id_pokl"

# In another company the registers come with their figures, which the books there then set right.
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 2"
company
open Pokladny
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table pokladny uct nazev pocstav prijem stav stavc
  1 "Hlavní pokladna" 0 0 0 0
  E "Eurová pokladna" 2500 0 2512 100
