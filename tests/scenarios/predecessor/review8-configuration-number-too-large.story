# The due period of the configuration is 100 days, more than the setting keeps (up to 99). The value is left out as
# any value of the configuration that cannot be kept: the company keeps its own due period, and the closing list names
# the field of the configuration that holds it, as it names every other value left out.
setting nVrkSplatDnu 21
include pelmar-company.steps
change predecessor-file $TMP/PEL/CONFIG.DBF
  splatdnu
  100

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nKonfigurace firmy, záznam 1: CONFIG, údaj splatdnu: " "100 se do údaje „Základní doba splatnosti faktur (dnů)“ nevejde. Nastavení si ponechává svou dosavadní hodnotu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting nVrkSplatDnu 21
expect setting cVrkFirma "Dřevo Vrba s.r.o."
