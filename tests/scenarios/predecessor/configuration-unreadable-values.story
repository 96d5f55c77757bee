# The status table comes from the configuration's folder as the configuration does, and a value of it that cannot be
# read refuses the import, as a value of the configuration that the road cannot go on without does, before any setting
# changes, in the words of the configuration's other refusals. The second configuration comes from there too, but it
# holds only settings and texts of documents: a value of it that cannot be read is left out alone, and the import goes
# on. Each table is marked as one of code page 1250, and the value holds 0x81 ("ü" of 852).
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
given predecessor-file $TMP/PEL/STATUS.DBF STATUS
  Cesta
  ""
  DATAü\
spoil file $TMP/PEL/STATUS.DBF at 29 C8

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Stavový soubor firmy STATUS.DBF nelze načíst: text pole cesta v záznamu 2 obsahuje bajt 0x81, který kódová stránka 1250 nemá. Načtení nebude provedeno."
expect setting cVrkFirma "Původní firma s.r.o."

given predecessor-file $TMP/PEL/STATUS.DBF STATUS
  Cesta
  ""
  DATA\
given predecessor-file $TMP/PEL/B_CONFIG.DBF B_CONFIG
  FakZah1
  "Müller GmbH"
spoil file $TMP/PEL/B_CONFIG.DBF at 29 C8
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Konfigurace firmy, záznam 1: B_CONFIG, údaj fakzah1: text obsahuje bajt 0x81, který kódová stránka 1250 nemá. Text dokladů si ponechává své dosavadní znění."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect table poh1 doklad icoodb kcs
  25100001 45274649 1210.00
