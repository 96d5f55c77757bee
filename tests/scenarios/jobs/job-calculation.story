# A new job, and the documents of other registers that name it, make up its calculation: the recalculation of the
# current period fills each figure of the cost and income pages, and the difference of income and costs.
date 10.03.2026
given cisico ico=25063677 nazev="Alfa s.r.o."
open Zak1
press "Nová zakázka"
expect page "Zakázkový list"
type druh KA
expect zakazka ZK2600001
type popis "Rekonstrukce kanceláře"
type ico 25063677
expect zakaznik "Alfa s.r.o."
type termin 30.04.2026
press "Uložení zápisu"
expect table zak1 zakazka druh popis ico zakaznik
  ZK2600001 KA "Rekonstrukce kanceláře" 25063677 "Alfa s.r.o."
screenshot job-sheet

given sklkarta oznaceni=CEM nazev=Cement typ=1 dphz=21
given sklkarta oznaceni=MONT nazev=Montáž typ=2 dphz=21
given sklpoh doklad=V26001 pv=V datum=02.03.2026 firma="Alfa s.r.o."
given sklpohr typ=1 idkarta=1 oznaceni=CEM nazevz=Cement dan=21 pocetpj=10 cenarad=1500 kcrad=2000 zakazka=ZK2600001
given sklpohr typ=2 idkarta=2 oznaceni=MONT pocetpj=4 cenarad=2000 kcrad=2000 zakazka=ZK2600001
given zav1 doklad=FP26001 datum=03.03.2026 nazdod="Beta s.r.o." zakazka=ZK2600001 zaklad22=1000 dan22=210 kcs=1210
given uct5 doklad=VD26001 pv=V datum=04.03.2026 uskut=04.03.2026 kcs=300
given uct5r kcs=300 zakazka=ZK2600001
given poklad uct=1 doklad=PV26001 pv=V datum=05.03.2026 zaplaceno=05.03.2026 kcs=121 castka=121 zaklad22=100 dan22=21
given pokladr kcs=121 castka=121 zaklad22=100 dan22=21 zakazka=ZK2600001
given poklad uct=1 doklad=PP26001 pv=P datum=06.03.2026 zaplaceno=06.03.2026 kcs=242 castka=242 zaklad22=200 dan22=42
given pokladr kcs=242 castka=242 zaklad22=200 dan22=42 zakazka=ZK2600001
change pokladny uct=1 set prijem=242 vydej=121 stav=121 prijemc=242 vydejc=121 stavc=121
given mzd6 doklad=M-02/2026 datum=28.02.2026 datzaver=28.02.2026 mesic=02 rok=2026 variabil=202602 kcs=200 obsah="Mzdy února"
given mzd6r kcs=200 zakazka=ZK2600001 obsah="Montážní četa"
given invoice doklad=FV26001 zakazka=ZK2600001 icoodb=25063677 nazodb="Alfa s.r.o." datum=07.03.2026
  typ kcs kcraduct dan nazev
  1   4000 4000    21  Materiál
  2   1000 1000    21  Práce

press "Aktualizace zakázek aktuálního období"
answer "Přejete si načíst aktuální stav" Ano
page "Kalkulace - náklady"
expect material "1 500,00"
expect vykony "2 000,00"
expect extfakt "1 000,00"
expect extnak "100,00"
expect vud "300,00"
expect mzd "200,00"
expect celkem "5 100,00"
screenshot job-costs
page "Kalkulace - příjem"
expect hot "200,00"
expect fak "5 000,00"
expect "Rozdíl" "100,00"
screenshot job-income
expect table zak1 zakazka material vykony extfakt extnak vud mzd hot fak f2material f2vykony celkem zus
  ZK2600001 1500.00 2000.00 1000.00 100.00 300.00 200.00 200.00 5000.00 4000.00 1000.00 5100.00 -100.00

page "Rozpis - náklady"
expect "Zakázka č." ZK2600001
expect list Typ "Č. dokladu" Firma Označení Název Počet DPH Kč
  1 V26001 "Alfa s.r.o." CEM Cement 10,0000 21 "1 500,00"
expect "celkem:" "1 500,00"
screenshot job-cost-detail
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/material"
press "OK"
choose "PDF"
type "Soubor" "$TMP/material-souhrn"
press "OK"
expect file "$TMP/material.pdf" "Rozpis materiálu" "V26001 02.03.2026 Alfa s.r.o. CEM Cement 10,0000 1 500,00"
expect file "$TMP/material-souhrn.pdf" "Rozpis materiálu sumárně" "CEM 10,0000 1 500,00"
press "Zobrazení zdrojového dokladu."
expect window "Dodací listy"
expect current Doklad V26001
screenshot job-issue-note
page "Evidence zakázek"
page "Faktury přijaté"
expect list "Č. dokladu" Firma Kč
  FP26001 "Beta s.r.o." "1 000,00"
screenshot job-received-detail
page "Pokladna výdej"
expect list Pokladna "Č. dokladu" Kč
  1 PV26001 "100,00"
screenshot job-cash-detail
page "Mzdové závěrky"
expect list "Č. dokladu" "Variab. symbol" Částka Obsah
  M-02/2026 202602 "200,00" "Montážní četa"
expect "celkem:" "200,00"
expect "Mzdy v min. období:" "0,00"
screenshot job-wages-detail
press "Zobrazení zdrojového dokladu."
expect window "Měsíční mzdové závěrky"
expect current Doklad M-02/2026
page "Řádky"
expect list Zakázka Obsah Částka
  ZK2600001 "Montážní četa" "200,00"
screenshot payroll-closing-rows
page "Evidence zakázek"
page "Evidence zakázek"
page "Rozpis - příjem"
expect list Typ "Č. dokladu" Název Kč
  1 FV26001 Materiál "4 000,00"
  2 FV26001 Práce "1 000,00"
screenshot job-income-detail
press "Zobrazení zdrojového dokladu."
expect current "Č.faktury" FV26001
page "Evidence zakázek"

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/faktury"
press "OK"
expect file "$TMP/faktury.pdf" "Rozpis vydaných faktur" "FV26001 07.03.2026 Alfa s.r.o. Materiál" "4 000,00" "5 000,00"
page "Kalkulace - náklady"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/list"
press "OK"
expect file "$TMP/list.pdf" "Zakázkový list" "Rekonstrukce kanceláře" "Materiál 1 500,00" "Celkem 5 100,00" "Rozdíl 100,00"
page "Přehled"
press "Součty"
expect totals "Počet zakázek" 1
expect totals "Materiál" "1 500,00"
expect totals "Mzdy" "200,00"
expect totals "Celkem" "5 100,00"
screenshot job-totals
press "OK"
