# The payroll product takes jobs and the partners they are for from one package in one action: the jobs first, then
# from the same folder the partners with their contacts and bank accounts. A partner that the company has keeps his
# card, and so does a job.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisicok kontakt="Dvořák Jan" jmeno=Jan prijmeni=Dvořák
given cisico ico=27082440 nazev="Gama spol. s r.o."
given cisicok kontakt="Šťastná Věra" jmeno=Věra prijmeni=Šťastná
given cisicobu ucet=2501129872 banka=2010 hlavni=ano
given zak1 zakazka=Z1 popis="Rekonstrukce kanceláře" datum=02.03.2026 ico=27082440 zakaznik="Gama spol. s r.o."
given zak1 zakazka=Z2 popis="Údržba kotelny" datum=03.03.2026 ico=25063677 zakaznik="Alfa s.r.o."
given zak1 zakazka=Z9 popis="Stará zakázka" datum=01.02.2026
given file $TMP/balik/obsah.txt
  Zakázky a jejich odběratelé
open CisIco
press "Uložení do souboru"
file $TMP/balik
expect message "Počet uložených záznamů: 2"
given file $TMP/firmy/obsah.txt
  Jen firmy
press "Uložení do souboru"
file $TMP/firmy
expect message "Počet uložených záznamů: 2"
open Zak1
press "Uložení do souboru"
file $TMP/balik
expect message "Počet uložených záznamů: 3"
given file $TMP/zakazky/obsah.txt
  Jen zakázky
press "Uložení do souboru"
file $TMP/zakazky
expect message "Počet uložených záznamů: 3"

setting cNazevProduktu "Kolt MZD"
company
setting lVrkZakNotDruh ano
given cisico ico=25063677 nazev="Alfa, stará adresa"
given zak1 zakazka=Z9 popis="Zakázka této firmy" datum=15.01.2026
open Zak1
press "Přihrání ze souboru"
file $TMP/balik
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zak1 zakazka popis ico
  Z9 "Zakázka této firmy" ""
  Z1 "Rekonstrukce kanceláře" 27082440
  Z2 "Údržba kotelny" 25063677
expect table cisico ico nazev
  25063677 "Alfa, stará adresa"
  27082440 "Gama spol. s r.o."
expect table cisicok kontakt
  "Šťastná Věra"
expect table cisicobu id_hlava=2 ucet banka hlavni
  2501129872 2010 ano
screenshot payroll-transfer-jobs

# A package of jobs alone brings its jobs; there are no partners in it to take.
remove zak1 zakazka=Z1
press "Přihrání ze souboru"
file $TMP/zakazky
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zak1 zakazka popis
  Z9 "Zakázka této firmy"
  Z2 "Údržba kotelny"
  Z1 "Rekonstrukce kanceláře"
expect table cisico ico
  25063677
  27082440

# A package of partners alone lacks the jobs, which the import says, and it still brings the partners.
remove cisico ico=27082440
press "Přihrání ze souboru"
file $TMP/firmy
answer "Přejete si provést import souborů?" Ano
expect message "Cílové místo neobsahuje, nebo se z něj nepovedlo importovat povinný(é) soubor(y): zak1.DBF!"
expect message "Import souborů nebyl úspěšný."
expect table cisico ico nazev
  25063677 "Alfa, stará adresa"
  27082440 "Gama spol. s r.o."

# Without a folder for the jobs, the partners' folder is asked for; one without them is told among the files that
# it lacks.
press "Přihrání ze souboru"
key Escape
file $TMP/zakazky
answer "Přejete si provést import souborů?" Ano
expect message "povinný(é) soubor(y): cisico.DBF, cisicok.DBF, cisicobu.DBF!"
expect message "Import souborů nebyl úspěšný."
remove cisico ico=27082440
press "Přihrání ze souboru"
key Escape
file $TMP/firmy
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table cisico ico
  25063677
  27082440

# The partners are checked as the partners' own import checks them: a formally wrong registration number refuses
# them all, and the jobs before them stay taken.
given table-file $TMP/chybne/zak1.DBF zak1
  id zakazka popis datum ico
  1 Z5 "Oprava střechy" 20.03.2026 25063677
given table-file $TMP/chybne/cisico.DBF cisico
  id ico nazev
  1 12345678 "Delta s.r.o."
  2 45274649 "Beta a.s."
given table-file $TMP/chybne/cisicok.DBF cisicok
  id id_hlava kontakt
given table-file $TMP/chybne/cisicobu.DBF cisicobu
  id id_hlava ucet
press "Přihrání ze souboru"
file $TMP/chybne
answer "Přejete si provést import souborů?" Ano
expect message "Organizace nebyly přihrány, zakázky ano. Tyto záznamy nelze uložit tak, jak přišly:\nIČO 12345678: IČO 12345678 je formálně chybné."
expect message "Import souborů nebyl úspěšný."
expect table zak1 zakazka
  Z9
  Z2
  Z1
  Z5
expect table cisico ico
  25063677
  27082440
open CisIco
screenshot payroll-transfer-partners

# A job is checked as a typed one. Its customer is known when the company or the folder's partners hold him, but not
# when the partners' import would refuse him, or another of them, since it takes all or none: then nothing of the
# jobs is stored, and the partners are refused too.
given table-file $TMP/chybne/zak1.DBF zak1
  id zakazka popis datum ico zakaznik
  1 Z6 "Nová fasáda" 21.03.2026 45274649 "Beta a.s."
  2 Z7 "Oprava plotu" 22.03.2026 12345678 ""
open Zak1
press "Přihrání ze souboru"
file $TMP/chybne
answer "Přejete si provést import souborů?" Ano
screenshot payroll-transfer-job-refused
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nZakázka Z6: Firma nebyla nalezena v Číselníku organizací!\nZakázka Z7: Firma nebyla nalezena v Číselníku organizací!"
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nIČO 12345678: IČO 12345678 je formálně chybné."
expect message "Import souborů nebyl úspěšný."
expect table zak1 zakazka
  Z9
  Z2
  Z1
  Z5
expect table cisico ico
  25063677
  27082440

# The partners follow the partners' own import setting: without "keep the equal" an incoming card replaces the
# present one, contacts and all, while the present jobs stay as the jobs' setting says.
setting nVrkPrihrej39 12
open Zak1
press "Přihrání ze souboru"
file $TMP/balik
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zak1 zakazka
  Z9
  Z2
  Z1
  Z5
expect table cisico ico nazev
  25063677 "Alfa s.r.o."
  27082440 "Gama spol. s r.o."
expect table cisicok kontakt
  "Dvořák Jan"
  "Šťastná Věra"

# Other editions take the jobs alone, and ask for the jobs' own file. The partners of the folder do not come, so a
# job of a customer that the company lacks is refused until its partners are brought over.
setting cNazevProduktu "Kolt"
company
setting lVrkZakNotDruh ano
open Zak1
press "Přihrání ze souboru"
file $TMP/balik
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nZakázka Z1: Firma nebyla nalezena v Číselníku organizací!\nZakázka Z2: Firma nebyla nalezena v Číselníku organizací!"
expect message "Import souborů nebyl úspěšný."
expect table zak1 zakazka
expect table cisico ico
press "Přihrání ze souboru"
file $TMP/firmy
answer "Přejete si provést import souborů?" Ano
expect message "Zdrojový soubor nebyl nalezen, data nebudou přihrána!"
expect message "Import souborů nebyl úspěšný."
expect table cisico ico
open CisIco
press "Přihrání ze souboru"
file $TMP/firmy
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
open Zak1
press "Přihrání ze souboru"
file $TMP/balik
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zak1 zakazka popis
  Z1 "Rekonstrukce kanceláře"
  Z2 "Údržba kotelny"
  Z9 "Stará zakázka"
expect table cisico ico
  25063677
  27082440
