# Without the cleaning the company takes the predecessor's year as it is. A year left blank, or one outside the years
# the books keep, is no year to take: the company keeps its own, and the closing list says why.
setting cVrkRok 2026
include pelmar-company.steps
spoil file $TMP/PEL/CONFIG.DBF at 5227 30 30 30 30

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Konfigurace firmy, záznam 1: CONFIG, údaj rok: „0000“ leží mimo roky 1900 až 2099. Nastavení si ponechává svou dosavadní hodnotu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkRok 2026
expect setting cVrkFirma "Dřevo Vrba s.r.o."
