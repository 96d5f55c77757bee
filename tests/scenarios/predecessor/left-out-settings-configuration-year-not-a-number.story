# A take-over that cleans the files as a year's closing does starts the company in the year after the predecessor's,
# reading its year as a number. A year "abc" is no number, and no year follows it: the setting is left out alone as any
# value that cannot be read, the company keeps its own year, and the closing list names the field and says why. The
# other settings and the data come over.
setting cVrkRok 2026
include pelmar-company.steps
spoil file $TMP/PEL/CONFIG.DBF at 5227 61 62 63 20

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
expect "vyčistit soubory jako při roční závěrce" ano
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Konfigurace firmy, záznam 1: CONFIG, údaj rok: „abc“ není číslo. Nastavení si ponechává svou dosavadní hodnotu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkRok 2026
expect setting cVrkObdobi 01
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect table poh1 doklad icoodb
  25100001 45274649
