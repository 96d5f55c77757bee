# The wizard takes a company over also from the releases 9.14 to 9.19 of either product, each by its own importer:
# its label in the question, its test of the data's version, Pelmar's refusal of a non-profit organisation from 9.16,
# the way of opening the ledger from 9.16, and the closing words of its release.
include pelmar-company.steps
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  914
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "Pelmar 9.15"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.15 ?" Ano
expect window "Nelze provést načtení dat"
expect message "Předložená data neodpovídají programu Pelmar 9.15."
expect setting nVrkFormatZdroje 13

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data TypOrg
  916 sd
open prevod
choose "Pelmar 9.16"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.16 ?" Ano
expect message "Předložená data jsou data nevýdělečné organizace, tato verze je nepřebírá."
expect setting cVrkFirma "Ukázka s.r.o."

# Accepted, the settings come over by the rules of the release, and the run takes the data.
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data TypOrg
  917 PR
setting nVrkZpusobOte 1
open prevod
choose "Pelmar 9.17"
expect "vyčistit soubory jako při roční závěrce" ne
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.17 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace"
expect message "Nezapomeňte nyní provést Import skladů 2006.2."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting nVrkTypOrg 2
expect setting nVrkZpusobOte 2
expect setting cVrkPelmarLantra PELMARS
expect setting dVrkZahaj 10.03.2026
expect table poh1 doklad
  25100001

# Lantra 9.19 ends with the words of the stock import of both products, and posts its set-offs by a choice of its own.
company
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data AutoBanka AutoZapoc
  919 ne ano
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "Lantra 9.19"
expect "vyčistit soubory jako při roční závěrce" ano
expect disabled "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému Lantra 9.19 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace"
expect message "Nezapomeňte nyní provést Import skladů Pelmar/Lantra."
expect setting lVrkAutoZapoc 1
expect setting lVrkAutoBanka 0
expect setting cVrkPelmarLantra LANTRA
