# A cash desk whose balance, as the predecessor stored it, its documents do not make is taken over as it was stored,
# and the run lists it among what the loaded data leave unsettled, before its closing words, so that it can be
# looked into.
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
screenshot predecessor-told-balances
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh" "\nPokladny C: zůstatek neodpovídá dokladům."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table pokladny uct pocstav prijem vydej stav
  C 1000.00 1210.00 0.00 2500.00

# The cash desk's balance recomputed from its documents is what they make.
menu "Pokladna" "Pokladny"
press "Přepočet stavu jednotlivých pokladen"
answer "Přejete si přepočítat stav jednotlivých pokladen ?" Ano
expect table pokladny uct pocstav prijem vydej stav
  C 1000.00 1210.00 0.00 2210.00
