# A record of a code list without its code could not be typed in the list's window, which says what is missing; the
# take-over leaves it out in the same words, names it by its place in the table, and takes the rest of the list.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 1210 0 2210
  "" "Pokladna bez označení" CZK 0 0 0 0
given predecessor-file $TMP/PEL/DATA/STREDISK.DBF Stredisk
  Klic Nazev
  "" "Středisko bez čísla"
  100 "Pila"

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-empty-codes
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nSeznam středisek, kód (záznam 1): Číslo střediska nemůže být prázdné!\nPokladny, pokladna (záznam 2): Označení pokladny nemůže být prázdné!\n"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS
expect table cisstred stred nazev
  100 Pila
expect table pokladny uct nazev stav
  C "Hlavní pokladna" 2210.00
