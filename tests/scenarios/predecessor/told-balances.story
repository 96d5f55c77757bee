# A cash desk and a bank account whose balances, as the predecessor stored them, their documents do not make are taken
# over as they were stored, and the run lists them among what the loaded data leave unsettled, before its closing
# words, each with what its documents make and what recounts it, so that it can be looked into.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 1210 0 2500
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet PocStav Prijem Vydej Stav
  B "Běžný účet" 123456789/0800 10000 0 500 9000

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-told-balances
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh" "\nPokladny, pokladna C: zůstatek neodpovídá dokladům. Byl převzat tak, jak byl uložen v načítaných datech: 2 500,00 místo 2 210,00, které dávají doklady. Podle dokladů jej přepočte tlačítko „Přepočet stavu jednotlivých pokladen“ v okně Pokladny (nabídka Pokladna).\nBankovní účty, účet B: zůstatek neodpovídá dokladům. Byl převzat tak, jak byl uložen v načítaných datech: 9 000,00 místo 9 500,00, které dávají doklady. Podle dokladů jej přepočte tlačítko „Přepočet stavu jednotlivých účtů“ v okně Bankovní účty (nabídka Banka)."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table pokladny uct pocstav prijem vydej stav
  C 1000.00 1210.00 0.00 2500.00
expect table banucty uct pocstav prijem vydej stav
  B 10000.00 0.00 500.00 9000.00

# The cash desk's balance recomputed from its documents is what they make.
menu "Pokladna" "Pokladny"
press "Přepočet stavu jednotlivých pokladen"
answer "Přejete si přepočítat stav jednotlivých pokladen ?" Ano
expect table pokladny uct pocstav prijem vydej stav
  C 1000.00 1210.00 0.00 2210.00

# So is the bank account's.
menu "Banka" "Bankovní účty"
press "Přepočet stavu jednotlivých účtů"
answer "Přejete si přepočítat stav jednotlivých bankovních účtů ?" Ano
expect table banucty uct pocstav prijem vydej stav
  B 10000.00 0.00 500.00 9500.00
