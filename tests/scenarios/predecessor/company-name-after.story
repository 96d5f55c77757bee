# The take-over gives the company the predecessor's name, and the main window names it so at once: in its status bar
# and over its empty desk, without the program being started again.
setting cVrkFirma "Původní firma s.r.o."
restart
expect shown "Původní firma s.r.o."
include pelmar-company.steps
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect windows
screenshot predecessor-company-name
expect shown "Dřevo Vrba s.r.o." "Dřevo Vrba s.r.o."
