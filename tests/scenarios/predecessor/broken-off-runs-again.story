# A take-over broken off by a full disk, wherever in its run, leaves nothing that stops the next: run again over the
# same folder, in the same program or after a restart, each try is told as the first was, and the last takes the
# company over whole.
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
setting cVrkConfigZdroje $TMP/PEL/CONFIG.DBF
setting nVrkFormatZdroje 9
# In the settings, among the code lists, the partners and the documents, the journal, and at its last writes.
fail statement 2
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
answer "Na disku není místo." Ignorovat
expect message "Data nebyla načtena, firma zůstala beze změny."
fail statement 90
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
answer "Na disku není místo." Ignorovat
expect message "Data nebyla načtena, firma zůstala beze změny."
fail statement 200
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
answer "Na disku není místo." Ignorovat
expect message "Data nebyla načtena, firma zůstala beze změny."
restart
fail statement 350
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
answer "Na disku není místo." Ignorovat
expect message "Data nebyla načtena, firma zůstala beze změny."
fail statement 500
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
answer "Na disku není místo." Ignorovat
expect message "Data nebyla načtena, firma zůstala beze změny."
expect setting cVrkFirma "Původní firma s.r.o."
expect table poh1 doklad
expect table cisico ico=45274649 ico

open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect table poh1 doklad
  25100001
expect table cisico ico=45274649 nazev
  "Beta a.s."
