# A configuration written by another hand keeps the first reduced rate as a text, "12.55": a number, but with more
# places than the setting keeps (one). Rounded, it would come over as another rate than the predecessor's; it is left
# out as the take-over's readers leave out such a number in the data: the company keeps its own rate, and the closing
# list names the field and says why.
setting nVrkSazDph1 15
include pelmar-company.steps
# The field's type becomes a text (C) in the table's head, and its value is written over.
spoil file $TMP/PEL/CONFIG.DBF at 1643 43
spoil file $TMP/PEL/CONFIG.DBF at 5723 31 32 2e 35 35

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Konfigurace firmy, záznam 1: CONFIG, údaj sazdph1: číslo 12.55 má více desetinných míst, než pole pojme (1). Nastavení si ponechává svou dosavadní hodnotu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting nVrkSazDph1 15
expect setting nVrkSazDph2 21
expect setting cVrkFirma "Dřevo Vrba s.r.o."
