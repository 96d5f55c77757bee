# A configuration whose company's data are not where its status table says is refused before anything changes: the
# company keeps its documents and settings, the kind of the last source and the start date.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
setting dVrkZahaj 1.1.2026
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Status Rok Obdobi
  "Dřevo Vrba s.r.o." 924 STATUS 2025 12
given predecessor-file $TMP/PEL/STATUS.DBF STATUS
  Cesta
  ""
  DATA\
given file $TMP/PEL/DATA/poznamky.txt
  Nic tu není.

# The folder holds no predecessor's tables.
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Ve složce $TMP/PEL/DATA/ nejsou data firmy. Načtení nebude provedeno."
expect setting cVrkFirma "Původní firma s.r.o."
expect setting cVrkRok 2026
expect setting dVrkZahaj 1.1.2026
expect setting cVrkPelmarLantra ""
expect table poh1 doklad kcs
  26100001 12100.00
expect table uct2 doklad
  26100001

# The folder is not there at all.
change predecessor-file $TMP/PEL/STATUS.DBF
  Cesta
  JINDE\
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Ve složce $TMP/PEL/JINDE/ nejsou data firmy. Načtení nebude provedeno."

# An empty path in the status table names the configuration's own folder.
given predecessor-file $TMP/PEL/STATUS.DBF STATUS
  Cesta
  DATA\
  ""
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Ve složce $TMP/PEL/ nejsou data firmy. Načtení nebude provedeno."

# The status table does not name a folder, or is missing.
given predecessor-file $TMP/PEL/STATUS.DBF STATUS
  Cesta
  DATA\
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Stavový soubor firmy STATUS neudává složku dat. Načtení nebude provedeno."
spoil file $TMP/PEL/STATUS.DBF away
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Stavový soubor firmy STATUS nebyl nalezen vedle konfiguračního souboru. Načtení nebude provedeno."

# A configuration table without a company.
given predecessor-file $TMP/PRAZDNA/CONFIG.DBF CONFIG
  Firma ver_data Status
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PRAZDNA/CONFIG.DBF
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Konfigurační soubor neobsahuje žádnou firmu. Načtení nebude provedeno."
expect setting cVrkFirma "Původní firma s.r.o."
expect setting cVrkPelmarLantra ""
expect table poh1 doklad
  26100001
