# The company's year comes from the predecessor's: the year after it when the files are cleaned as a year's closing
# does, the same year otherwise. A year left blank is no year, and neither is one outside the years the books keep:
# the setting is left out alone, the company keeps its own year, and the closing list names the field and says why.
# The other settings and the data come over.
setting cVrkRok 2026
include pelmar-company.steps
spoil file $TMP/PEL/CONFIG.DBF at 5227 20 20 20 20

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
expect "vyčistit soubory jako při roční závěrce" ano
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Konfigurace firmy, záznam 1: CONFIG, údaj rok: rok není vyplněn. Nastavení si ponechává svou dosavadní hodnotu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkRok 2026
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect table poh1 doklad icoodb
  25100001 45274649
