# The settings come from the chosen company's record of the configuration. Two of its values cannot be read: the
# address holds a line break, and the date of the last closing is no date. Neither is one that the take-over cannot
# go on without, as the data folder is: each is left out alone, its setting keeps the company's value, and the
# closing list names the field and says so. The other settings and the data come over.
setting cVrkFirma "Původní firma s.r.o."
setting cVrkAdresa "Stará 1"
setting dVrkUzaverka 31.12.2023
include pelmar-company.steps
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Ico Platce Ulice Misto Psc Telefon Status Rok Obdobi Uzaverka TypOrg PlatceDph AutoBanka AutoPoklad AutoPoh SazDph1 SazDph2 nZaokrDp splatdnu
  "Dřevo Vrba s.r.o." 924 25063677 CZ25063677 "Lipová\n7" Mělník 27601 "315 622 111" STATUS 2025 12 31.12.2024 "" ano ano ano ano 12 21 1 14
# The closing on the 45th of December.
spoil file $TMP/PEL/CONFIG.DBF at 5233 32 30 32 34 31 32 34 35

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Konfigurace firmy, záznam 1: CONFIG, údaj ulice: text obsahuje řídicí znak s kódem 10. Nastavení si ponechává svou dosavadní hodnotu." "Konfigurace firmy, záznam 1: CONFIG, údaj uzaverka: Datum 20241245 není datum. Nastavení si ponechává svou dosavadní hodnotu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS
expect setting cVrkAdresa "Stará 1"
expect setting dVrkUzaverka 31.12.2023
# The values that can be read come over.
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting cVrkIco 25063677
expect setting cVrkMisto "Mělník"
expect setting cVrkTelefon "315 622 111"
expect setting cVrkRok 2025
expect setting cVrkObdobi 12
expect table poh1 doklad icoodb kcs
  25100001 45274649 1210.00
