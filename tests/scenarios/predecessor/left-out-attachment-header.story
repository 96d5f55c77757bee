# A contributory organisation's attachment 5 whose only header cannot be stored as it came: its title holds a line
# break. The header is left out, and its lines, which have no header to belong to, are left out with it, each named in
# the list with why, so that no line of the attachment goes without a word.
include pelmar-company.steps
change predecessor-file $TMP/PEL/CONFIG.DBF
  TypOrg
  PR
given predecessor-file $TMP/PEL/DATA/PRI5.DBF Pri5
  Rok Nazev
  2025 "Příloha č. 5\nk účetní závěrce"
given predecessor-file $TMP/PEL/DATA/PRI5E.DBF Pri5e
  Radek Nazev Kcs e_t
  A.1 "Informace podle § 7 odst. 5 zákona" 0 "Účetní jednotka nemá podstatné změny."
  A.4 "Informace o výši poskytnutých dotací" 125000 "Dotace od zřizovatele na provoz."

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nPříloha 5, záznam 1: Pri5, údaj nazev: text obsahuje řídicí znak s kódem 10.\nŘádky přílohy 5, řádek 1: patří k příloze 5, která nebyla převzata.\nŘádky přílohy 5, řádek 2: patří k příloze 5, která nebyla převzata."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting nVrkTypOrg 2
expect table pri5 rok nazev
expect table pri5e radek nazev
