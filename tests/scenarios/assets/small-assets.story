# Small assets: numbered cards whose price is the count times the unit price.
setting cVrkFirma "Alfa s.r.o."
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisico ico=45274649 nazev="Beta a.s."
given cisstred stred=10 nazev="Výroba"
open Dmaj1
press "Nová karta"
expect invent 1
type invent DM-001
type nazev "Kancelářská židle"
type pocet 3
type cena 1250,50
expect porizov "3 751,50"
type datpor 5.3.2026
type dokpor FP2600001
write nazdod Bet
pass nazdod
expect icodod 45274649
type icodod 25063677
expect nazdod "Alfa s.r.o."
type stred 10
type umisteni "Kancelář 12"
screenshot small-asset
press "Uložení zápisu"
expect table dmaj1 invent pocet cena porizov icodod nazdod stred
  DM-001 3 1250.50 3751.50 25063677 "Alfa s.r.o." 10

# An unknown supplier opens the partners; cancelled, the card keeps what was typed.
press "Nová karta"
expect invent DM-002
type nazev "Skříň"
type pocet 0
expect porizov "0,00"
type icodod 99999999
expect window "Vyhledejte firmu:"
press "Storno"
type nazdod "Neznámá firma"
expect window "Vyhledejte firmu:"
press "Storno"
press "Uložení zápisu"
expect table dmaj1 invent=DM-002 icodod nazdod
  99999999 "Neznámá firma"

# The checks of the number and the name.
press "Nová karta"
type invent DM-001
expect message "Toto inventární číslo je již zavedeno!"
write invent DM-003
press "Uložení zápisu"
expect message "Název nemůže být prázdný!"
press "Obnovení původního stavu"

# A copy of an item acquired in the processed year keeps its acquisition; one of an earlier year loses it.
given dmaj1 invent=DM-010 nazev="Monitor" pocet=2 cena=5000 porizov=10000 datpor=1.6.2025 dokpor=FP2500100 datvyr=1.2.2026 dokvyr=VYR1
open Dmaj1
page "Přehled"
find DM-010
press "Kopie zápisu"
expect invent DM-011
press "Uložení zápisu"
page "Přehled"
find DM-001
press "Kopie zápisu"
press "Uložení zápisu"
expect table dmaj1 invent datpor dokpor datvyr dokvyr porizov
  DM-001 05.03.2026 FP2600001 "" "" 3751.50
  DM-002 "" "" "" "" 0.00
  DM-010 01.06.2025 FP2500100 01.02.2026 VYR1 10000.00
  DM-011 "" "" "" "" 10000.00
  DM-003 05.03.2026 FP2600001 "" "" 3751.50

page "Přehled"
press "Součty"
expect totals "Počet zápisů" 5
expect totals "Počet celkem" 10
expect totals "Pořizovací cena" "27 503,00"
press "OK"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/drobný"
press "OK"
expect file "$TMP/drobný.pdf" "Evidence drobného majetku" "DM-001 Kancelářská židle" "Celkem 10 27 503,00"
find DM-001
page "Karta"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/karta"
press "OK"
expect file "$TMP/karta.pdf" "Evidenční karta drobného majetku" "Kancelářská židle" "3 751,50"
press "Tisk nálepek"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/nálepka"
press "OK"
expect file "$TMP/nálepka.pdf" "DM-001" "Kancelářská židle" "Kancelář 12" "Alfa s.r.o."

page "Přehled"
sort "Název DM"
press "Export dat do Excelu"
choose "zkrácené tvary karet"
type "Soubor" "$TMP/drobný.xls"
press "OK"
expect file "$TMP/drobný.xlsx" "Invent_číslo" "Pořiz_cena" "Kancelářská židle" "Monitor" "Skříň"

press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 5"
company
# A card without a name, which the window would refuse, keeps the whole package out.
given table-file $TMP/vadny/dmaj1.dbf dmaj1
  id invent nazev pocet cena porizov
  1 DM-020 "" 1 800 800
  2 DM-021 Lampa 1 450 450
open Dmaj1
press "Přihrání ze souboru"
file $TMP/vadny
answer "Přejete si provést import souborů?" Ano
expect message "Invent.číslo DM-020: Název nemůže být prázdný!"
expect message "Import souborů nebyl úspěšný."
expect table dmaj1 invent
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table dmaj1 invent porizov
  DM-001 3751.50
  DM-002 0.00
  DM-010 10000.00
  DM-011 10000.00
  DM-003 3751.50

# With a business year from July to June, a copy keeps an acquisition of its last day and loses one of the day before
# its first.
setting lVrkHospRok ano
setting dVrkHospRokOd 1.7.2025
setting dVrkHospRokDo 30.6.2026
given dmaj1 invent=HR-1 nazev="Vrtačka" datpor=30.6.2026 dokpor=FP1
given dmaj1 invent=HR-5 nazev="Pila" datpor=30.6.2025 dokpor=FP5
open Dmaj1
page "Přehled"
find HR-1
press "Kopie zápisu"
press "Uložení zápisu"
page "Přehled"
find HR-5
press "Kopie zápisu"
press "Uložení zápisu"
expect table dmaj1 nazev=Vrtačka invent datpor dokpor
  HR-1 30.06.2026 FP1
  HR-2 30.06.2026 FP1
expect table dmaj1 nazev=Pila invent datpor dokpor
  HR-5 30.06.2025 FP5
  HR-6 "" ""
