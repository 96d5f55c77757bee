# An empty accounts file is generated from the chart and filled from the journal.
include small-journal.steps
remove uct1
user Čtenář 10
open Uct1
expect disabled "Přepočet obratu jednotlivých účtů" "Synchronizace účtů a středisek"
user Účetní 100
menu "Účetnictví" "Soubor účtů"
answer "Přejete si jej automaticky naplnit" Ano
screenshot ledger-generation
press "OK"
expect shown "Převod - doklad č.N2 : je neschválený."
press "OK"
expect table uct1 ucet=501000 stred md03 zustatek
  10 4000 4000
  20 0 0
expect table uct1 ucet=221000 stred mdote d03 dkon zustatek
  "" 200000 4000 4000 196000
expect table uct1 ucet=602000 stred=20 d02 mdzav mdkon zustatek
  10000 10000 0 0

# Approval moves the accounts at once. Below level 60 only today's documents are approved.
user Mladší 55
open Uct2
row 4
press "Schválit zaúčtování uvedeného dokladu"
expect message "Vaše přístupová práva povolují schvalovat pouze dnešní doklady."
date 9.3.2026
press "Schválit zaúčtování uvedeného dokladu"
open Uct1
sort "Poč. stav"
key End
expect current "Účet" 221000
screenshot ledger-accounts
page "Karta účtu"
expect "Zůstatek 02" "200 000,00"
expect "Konečný stav" "195 500,00"
screenshot ledger-card

# Only the previous period can be typed while the books open by entries.
press "Oprava účtu"
expect disabled ucet stred mdpoc md03
type mdmin 150000
press "Uložení zápisu"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/účet"
press "OK"
expect file "$TMP/účet.pdf" "Účet 221000" "Březen 0,00 4 500,00" "150 000,00" "Konečný stav 195 500,00"
press "Vymazání účtu"
expect message "Zůstatek tohoto účtu není nulový. Minulé období tohoto účtu není nulové. K tomuto účtu existuje záznam v účetním deníku. Účet nelze vymazat!"

page "Přehled"
sort "Účet"
press "Součty"
expect totals "Otevírací zápisy D" "400 000,00" "0,00"
expect totals "Konečný stav MD" "416 600,00"
expect totals "Minulé období D" "0,00" "150 000,00"
press "OK"
press "Další sestavy"
choose "Obratová předvaha po třídách"
choose "PDF"
type "Soubor" předvaha
press "OK"
expect file "$TMP/předvaha.pdf" "Třída 2 celkem 200 000,00 0,00 4 500,00 0,00 195 500,00" "Celkem 0,00 16 600,00 16 600,00 0,00 0,00"

# A new record takes over the lines of its centre, whether it is typed or comes by synchronisation.
press "Nový účet"
type ucet 221000
press "Uložení zápisu"
expect message "Tento účet již bylo do souboru zaveden."
type stred 10
press "Uložení zápisu"
expect table uct1 ucet=221000 stred zustatek
  "" 200000
  10 -4500
press "Synchronizace účtů a středisek"
choose "zavedené účty na střediska"
untick "Všechny účty"
type "Od účtu" 311
type "Do účtu" 312
screenshot ledger-synchronisation
press "OK"
expect table uct1 ucet=311000 stred zustatek
  "" 2100
  10 0
  20 10000
