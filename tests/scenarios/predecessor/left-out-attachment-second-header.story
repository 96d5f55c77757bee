# A contributory organisation's attachment 5 with two headers, the second of which cannot be stored as it came: its
# title holds a line break. The first header is taken and the lines come under it, as they would under the one header
# the attachment has; the second is left out and named in the list, and no line goes with it.
include pelmar-company.steps
change predecessor-file $TMP/PEL/CONFIG.DBF
  TypOrg
  PR
given predecessor-file $TMP/PEL/DATA/PRI5.DBF Pri5
  Rok Nazev
  2025 "Příloha č. 5 k účetní závěrce"
  2025 "Příloha č. 5\nopravená"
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
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nPříloha 5, záznam 2: Pri5, údaj nazev: text obsahuje řídicí znak s kódem 10."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting nVrkTypOrg 2
expect table pri5 rok nazev
  2025 "Příloha č. 5 k účetní závěrce"
expect table pri5e radek nazev kcs e_t
  A.1 "Informace podle § 7 odst. 5 zákona"        0.00 "Účetní jednotka nemá podstatné změny."
  A.4 "Informace o výši poskytnutých dotací" 125000.00 "Dotace od zřizovatele na provoz."
# The attachment's window shows the lines under the header taken.
open Pri5
expect list "Rok" "Název"
  2025 "Příloha č. 5 k účetní závěrce"
page "Řádky"
expect list "Řádek" "Název" "Částka"
  A.1 "Informace podle § 7 odst. 5 zákona" 0,00
  A.4 "Informace o výši poskytnutých dotací" "125 000,00"
