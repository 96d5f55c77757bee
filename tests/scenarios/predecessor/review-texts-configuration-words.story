# A name of the configuration with a byte that its code page does not give is left out alone: the company keeps its
# own name, the closing list names the field and says so, and the other settings and the data come over. The name is
# only a setting: the take-over goes on without it, as it cannot without the name of the status table. The
# configuration is marked as one of code page 1250, and the company's name holds 0x81 ("ü" of 852); its other values
# are plain letters, which read alike in both code pages.
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Ico Platce Ulice Misto Psc Telefon Status Rok Obdobi Uzaverka TypOrg PlatceDph AutoBanka AutoPoklad AutoPoh SazDph1 SazDph2 nZaokrDp splatdnu
  "MXller s.r.o." 924 25063677 CZ25063677 "Lipova 7" Melnik 27601 "315 622 111" STATUS 2025 12 31.12.2024 "" ano ano ano ano 12 21 1 14
spoil file $TMP/PEL/CONFIG.DBF at 29 C8
spoil file $TMP/PEL/CONFIG.DBF at 5098 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Konfigurace firmy, záznam 1: CONFIG, údaj firma: text obsahuje bajt 0x81, který kódová stránka 1250 nemá. Nastavení si ponechává svou dosavadní hodnotu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Původní firma s.r.o."
expect setting cVrkAdresa "Lipova 7"
expect setting cVrkMisto Melnik
expect table zav1 doklad icodod kcs
  2510001 27082440 500.00
