# Once the take-over has stored the company's data, a failure that follows does not undo them and is not told as if
# nothing had changed: the start of processing is recorded, the closing words are said, the kind of the source is
# stored and the wizard closes, as after every take-over.
include pelmar-company.steps
setting dVrkZahaj 1.1.2026

# The disk is full for a moment once the data are stored; tried again, the take-over ends as it should.
fail statement 1 after 50
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
answer "Na disku není místo." Opakovat
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect windows
expect setting dVrkZahaj 10.3.2026
expect setting cVrkPelmarLantra PELMARS
expect table poh1 doklad
  25100001

# Given up, the failure leaves the data taken over, and the wizard still ends its road.
setting dVrkZahaj 1.1.2026
setting cVrkPelmarLantra ""
fail statement 1 after 50
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
answer "Na disku není místo." Ignorovat
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect windows
expect setting cVrkPelmarLantra PELMARS
expect table poh1 doklad
  25100001
expect table cisico ico
  45274649
  27082440
