# The fixed assets are printed, labelled, exported, summed and carried to another company.
setting cVrkFirma "Alfa s.r.o."
given maj1 invent=0001 nazev="Obráběcí stroj" trida=22 skupina=2 porizov=500000 ucporizov=500000 opravky=55000 ucopravky=100000 zustatk=445000 uczustatk=400000 datpor=1.3.2026 datuved=10.3.2026 umisteni="Dílna"
given maj1r datum=31.12.2026 obdobi=12/2026 doklad=ODP1 odpis=55000 uctodpis=100000
given maj1 invent=0002 nazev="Budova" trida=21 skupina=5 porizov=2000000 ucporizov=2000000 zhod_kcs=100000 zhod_dat=1.2.2026 zustatk=2100000 uczustatk=2100000 datuved=1.1.2024
given maj1z datum=1.2.2026 doklad=TZ1 poznamka="Nová střecha" kcs=100000
given maj1 invent=0003 nazev="Starý soustruh" trida=22 skupina=2 porizov=100000 ucporizov=100000 opravky=100000 ucopravky=100000 datvyr=1.2.2026 datuved=1.1.2015
open Maj1
screenshot fixed-assets-overview

press "Součty"
expect totals "Pořizovací cena" "2 600 000,00" "2 600 000,00"
expect totals "Technické zhodnocení" "100 000,00" "100 000,00"
expect totals "Součet" "2 700 000,00" "2 700 000,00"
expect totals "Oprávky" "155 000,00" "200 000,00"
expect totals "Zůstatková cena" "2 545 000,00" "2 500 000,00"
expect totals "Počet záznamů" "" "3"
screenshot fixed-assets-totals
press "OK"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/majetek"
press "OK"
expect file "$TMP/majetek.pdf" "Evidence hmotného a nehmotného majetku" "0001 Obráběcí stroj 22 2 01.03.2026 10.03.2026 500 000,00" "Celkem 2 600 000,00 100 000,00 155 000,00 2 545 000,00"
press "Další sestavy"
choose "Majetek podle tříd"
choose "PDF"
type "Soubor" "$TMP/třídy"
press "OK"
expect file "$TMP/třídy.pdf" "Majetek podle tříd" "21" "Budova" "22" "Obráběcí stroj"

# A card prints as the page suggests: with its depreciation from the depreciation page.
row 1
page "Odpisy"
press "Tisk"
screenshot card-print-choice
press "OK"
choose "PDF"
type "Soubor" "$TMP/karta"
press "OK"
expect file "$TMP/karta.pdf" "Evidenční karta majetku" "Obráběcí stroj" "Odpisy" "31.12.2026 12/2026 ODP1 55 000,00 100 000,00"
page "Přehled"
row 2
page "Zhodnocení"
press "Tisk"
press "OK"
choose "PDF"
type "Soubor" "$TMP/karta2"
press "OK"
expect file "$TMP/karta2.pdf" "Budova" "Technické zhodnocení" "01.02.2026 TZ1 Nová střecha 100 000,00"

# Labels of the listed cards.
page "Přehled"
press "Tisk nálepek"
choose "2 x 7 nálepek na listu A4"
screenshot asset-labels
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/nálepky"
press "OK"
expect file "$TMP/nálepky.pdf" "0001 0002" "Obráběcí stroj Budova" "Dílna" "0003 Starý soustruh Alfa s.r.o."

# The export of the revaluations gives one line for each.
page "Zhodnocení"
press "Export dat do Excelu"
type "Soubor" "$TMP/zhodnocení.xls"
press "OK"
expect file "$TMP/zhodnocení.xlsx" "Invent_číslo" "Částka_Kč" "Budova" "Nová střecha"
expect not-in-file "$TMP/zhodnocení.xlsx" "Obráběcí stroj"
page "Přehled"
press "Export dat do Excelu"
type "Soubor" "$TMP/karty.xls"
press "OK"
expect file "$TMP/karty.xlsx" "invent" "pomerlimpc" "Starý soustruh"

# In another company the cards come with their rows. Cards that their window would refuse keep the whole package out,
# and so do two cards of one number.
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 3"
given file $TMP/nevyplněné/popis.txt
  karta bez názvu
given file $TMP/zdvojené/popis.txt
  dvě karty jednoho čísla
given maj1 invent=0004 nazev="" skupina=K1 datuved=1.7.2010 porizov=80000 ucporizov=80000
press "Uložení do souboru"
file $TMP/nevyplněné
expect message "Počet uložených záznamů: 4"
given maj1 invent=0002 nazev="Sklad" skupina=5
press "Uložení do souboru"
file $TMP/zdvojené
expect message "Počet uložených záznamů: 5"
company
open Maj1
press "Přihrání ze souboru"
file $TMP/zdvojené
answer "Přejete si provést import souborů?" Ano
expect message "Invent.číslo 0002: Inventární číslo je v souboru vícekrát!"
expect message "Import souborů nebyl úspěšný."
press "Přihrání ze souboru"
file $TMP/nevyplněné
answer "Přejete si provést import souborů?" Ano
screenshot refused-asset-package
expect message "Invent.číslo 0004: Název nemůže být prázdný! Není-li Datum uvedení v rozmezí"
expect message "Import souborů nebyl úspěšný."
expect table maj1 invent
expect table maj1r odpis
expect table maj1z kcs
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table maj1 invent nazev zustatk
  0001 "Obráběcí stroj" 445000.00
  0002 Budova 2100000.00
  0003 "Starý soustruh" 0.00
expect table maj1r odpis
  55000.00
expect table maj1z kcs
  100000.00
