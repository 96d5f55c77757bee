# A contributory organisation keeps attachment 5 of its statements: the take-over brings its header and its lines,
# each line with its long text, after the branches and before the conversions.
include pelmar-company.steps
change predecessor-file $TMP/PEL/CONFIG.DBF
  TypOrg
  PR
given predecessor-file $TMP/PEL/DATA/PRI5.DBF Pri5
  Rok Nazev
  2025 "Příloha č. 5 k účetní závěrce"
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
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting nVrkTypOrg 2
expect progress
  "Naplňuji Číselník poboček..." 100
  "Načítám Přílohu 5..." 0
  "Načítám Přílohu 5..." 100
  "Generuji čerpání daňových záloh..."
expect table pri5 rok nazev
  2025 "Příloha č. 5 k účetní závěrce"
expect table pri5e radek nazev kcs e_t
  A.1 "Informace podle § 7 odst. 5 zákona"        0.00 "Účetní jednotka nemá podstatné změny."
  A.4 "Informace o výši poskytnutých dotací" 125000.00 "Dotace od zřizovatele na provoz."
