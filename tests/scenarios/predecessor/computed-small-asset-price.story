# The predecessor's small assets keep the count of the items and the price of one, but not the acquisition price of
# the whole card, which the register keeps and sums: it is the count times the unit price, as the card computes it,
# and never a silent nought. A price too wide for the card leaves the item out, named with why.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/PPS1.DBF Pps1
  Nazev Pocet Cena DatPor
  "Židle kancelářská" 4 1500 10.03.2025
  "Lampa stolní" 1 890.50 12.05.2025
  "Regál skladový" 9999 9999999 01.06.2025

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dopočteno, protože to tabulky předchůdce nemají:" "Evidence drobného majetku: tabulka Pps1 předchůdce nevede pořizovací cenu; „Pořizovací cena“ je proto dopočtena jako počet krát cena za jednotku." "Evidence drobného majetku, drobný majetek Regál skladový: Číslo 99 989 990 001,00 se do údaje „Pořizov.cena“ nevejde."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

open Dmaj1
page "Přehled"
press "Součty"
expect totals "Počet celkem" 5
expect totals "Pořizovací cena" "6 890,50"
press "OK"
sort "Název DM"
find "Židle kancelářská"
page "Karta"
expect "Pořizovací cena" "6 000,00"
expect table dmaj1 nazev pocet cena porizov
  "Židle kancelářská" 4 1500.00 6000.00
  "Lampa stolní"      1  890.50  890.50
