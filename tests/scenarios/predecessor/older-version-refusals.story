# The earlier versions refuse what their release could not take: data of another version, under the name of the
# version that was chosen, and from Pelmar 9.16 on a non-profit organisation's data. A refusal changes no setting,
# takes over nothing and records no source; Lantra takes a non-profit organisation over like any other.
include pelmar-company.steps
setting cVrkFirma "Původní firma s.r.o."
setting dVrkZahaj 1.1.2026
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  914
run importer "Pelmar 9.15" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.15 ?" Ano
expect message "Předložená data neodpovídají programu Pelmar 9.15."
expect windows
expect setting cVrkFirma "Původní firma s.r.o."
expect setting cVrkPelmarLantra ""

# The question declined: nothing changes.
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data TypOrg
  916 sd
run importer "Pelmar 9.16" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.16 ?" Ne
expect setting cVrkFirma "Původní firma s.r.o."
expect setting cVrkPelmarLantra ""

run importer "Pelmar 9.16" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.16 ?" Ano
expect message "Předložená data jsou data nevýdělečné organizace, tato verze je nepřebírá."
expect windows
expect setting cVrkFirma "Původní firma s.r.o."
expect setting dVrkZahaj 1.1.2026
expect setting cVrkPelmarLantra ""
expect table poh1 doklad

change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  919
run importer "Pelmar 9.19" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.19 ?" Ano
expect message "Předložená data jsou data nevýdělečné organizace, tato verze je nepřebírá."
expect setting cVrkFirma "Původní firma s.r.o."

# Pelmar 9.15 still takes such data, as a non-profit organisation; so does Lantra.
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  915
run importer "Pelmar 9.15" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.15 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů 2007.1."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting nVrkTypOrg 3
# The Lantra run goes into a company of its own: it keeps the company's cash book and bank statements, here those of
# the Pelmar run, beside the cash desks and bank accounts that it loads anew.
company
setting cVrkFirma "Původní firma s.r.o."
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  917
run importer "Lantra 9.17" $TMP/PEL/CONFIG.DBF clean
answer "Opravdu si přejete zahájit načítání dat ze systému Lantra 9.17 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting cVrkPelmarLantra LANTRA
