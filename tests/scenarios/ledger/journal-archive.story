# A journal document is written by hand into the archive.
given cisstred stred=05 nazev=Dílna censkup=0
given cisstred stred=10 nazev=Sklad censkup=0
menu "Účetnictví" "Archiv" "Účetní deník"
press "Nový doklad"
expect "Datum" 10.03.2026
expect focus "Druh"
press "Uložení zápisu"
expect message "Číslo dokladu musí být vyplněno!"
expect message "Účetní období musí být vyplněno!"
expect message "Datum účetního případu nemůže být prázdné!"
expect focus "Číslo dokladu"
type "Číslo dokladu" A1
choose "Úč.období" 03
type "Dat.úč.případu" 31.2.
expect message "„31.2.“ není platné datum."
type "Dat.úč.případu" 5.3.
type "Obsah dokladu" "Nájem za březen"

# A line is typed without the mouse. An unknown code opens the picker on the nearest one.
key Ctrl+R
expect focus md
keys 311000
key Return
keys 602
key Return
expect window "Vyhledejte účet:"
screenshot picker
key Return
expect d 602000
pick stred
find 1
key Return
expect stred 10
type zakazka Zrušená
type "Kč" 1234,5
expect "Celkem" "1 234,50"

key Ctrl+R
pass md
key Esc
expect message "Zadejte znovu."
type md 311000
type d 343021
write "Kč" 259,25
key Up
expect "Celkem" "1 493,75"
expect "Kč" "1 234,50"
screenshot journal-document
press "Uložení zápisu"
expect table uct2c doklad datpripad kcs archiv
  A1 5.3.2026 1493.75 ano
expect table uct2rc md d stred kcs
  311000 602000 10 1234.50
  311000 343021 "" 259.25

# Deleting a line begins an edit, which undo takes back.
row 1
press "Vymazání řádku"
expect "Celkem" "259,25"
press "Obnovení původního stavu"
expect list "Dal"
  602000
  343021

# Level 55 corrects this month's documents only.
date 1.4.2026
user účetní 55
open Uct2Archiv
screenshot journal
key F2
expect message "Vaše přístupová práva povolují opravovat pouze zápisy z aktuálního měsíce."
