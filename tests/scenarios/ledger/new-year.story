# Last year's accounts file is saved, and the new year takes its balances over.
include small-journal.steps
change uct2 doklad=N2 set schvaleno=ano
given uct1 ucet=221100 mdmin=1
open Uct_1
open Uct1
press "Uložení do souboru"
file $TMP
answer "Budete tento ukládaný soubor používat pro aktualizaci počátečních stavů?" Ano
expect message "Počet uložených záznamů"

company
setting nVrkZpusobOte 2
open Uct1
find 2110
press "Oprava účtu"
type mdpoc 300
expect mdmin "300,00"
press "Uložení zápisu"

# An import that fails balances nothing.
press "Aktualizace počátečních stavů a minulého období"
tick "Převést výsledek hospodaření"
type "na účet" 431000
screenshot ledger-new-year
press "OK"
file $HERE
answer "Přejete si provést import souborů?" Ano
expect message "Zdrojový soubor nebyl nalezen, aktualizace nebude provedena!"
expect message "Import souborů nebyl úspěšný."
expect table uct1 ucet=431000 dpoc
  0
expect table uct1 ucet=211000 zustatek
  300

press "Aktualizace počátečních stavů a minulého období"
tick "Převést výsledek hospodaření"
type "na účet" 431000
press "OK"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect message "Do souboru účtů bylo přidáno 1 nových účtů."
expect table uct1 ucet=211000 mdpoc mdmin
  0 0
expect table uct1 ucet=221000 mdpoc mdmin zustatek
  195500 195500 195500
expect table uct1 ucet=602000 dpoc dmin
  0 10000
expect table uct1 ucet=431000 dpoc zustatek
  5500 -5500

user Mladší 60 Uct_hl=0
open Uct1
expect hidden "Aktualizace počátečních stavů a minulého období"
