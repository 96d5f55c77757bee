# A take-over that fails on its way, at its first write or in the middle of the journal, or that finds a record held by
# another workstation, leaves the company exactly as it was, settings included; the next try takes the company over whole.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps

# Before the first record is written, among the journal's records, and at the last write of the run.
# The wizard shows the path and the version stored last, so its OK stores nothing before the run.
setting cVrkConfigZdroje $TMP/PEL/CONFIG.DBF
setting nVrkFormatZdroje 9
fail statement 1
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
answer "Na disku není místo." Ignorovat
expect message "Data nebyla načtena, firma zůstala beze změny."
expect setting cVrkFirma "Původní firma s.r.o."
expect setting cVrkPelmarLantra ""
expect table poh1 doklad
  26100001
fail statement 40
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
answer "Na disku není místo." Ignorovat
expect message "Data nebyla načtena, firma zůstala beze změny."
expect table uct2 doklad
  26100001
expect table cisico ico
  25063677
fail statement 40 busy
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
answer "Pokusit se o zápis znovu?" Ne
expect message "Data nebyla načtena, firma zůstala beze změny."
expect setting cVrkFirma "Původní firma s.r.o."
expect table poh1 doklad
  26100001

open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect table poh1 doklad
  25100001

# Another workstation that has the company open keeps the take-over from starting at all, whether it has a register
# open or is only logged in.
workstation 2 logged in
workstation 1
open prevod
press OK
expect message "S firmou právě pracuje jiná stanice a tato činnost vyžaduje výhradní přístup. Zkuste to později."
expect window "Načtení dat"
press Storno
workstation 2
open Poh1
workstation 1
open prevod
press OK
expect message "S firmou právě pracuje jiná stanice a tato činnost vyžaduje výhradní přístup. Zkuste to později."
expect window "Načtení dat"
press Storno
expect table poh1 doklad
  25100001
