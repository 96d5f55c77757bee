# A cash desk whose stored balance its documents do not make is taken over as it was stored; the closing list names it
# as a person reads it, a cash desk and its code, and says what was kept and how to mend it.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 1210 0 2500

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot shots-balance-told
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "zůstatek neodpovídá dokladům" "Přepočet stavu jednotlivých pokladen"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# What the list names mends it: the cash desk recounted from its documents has the balance that they make.
menu "Pokladna" "Pokladny"
press "Přepočet stavu jednotlivých pokladen"
answer "Přejete si přepočítat stav jednotlivých pokladen ?" Ano
expect table pokladny uct stav
  C 2210.00
