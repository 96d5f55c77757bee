# The status table and the second configuration come from the configuration's folder as the configuration does, and
# a value of theirs that cannot be read refuses the import as a value of the configuration does, before any setting
# changes, in the words of the configuration's other refusals. Each table is marked as one of code page 1250, and the
# value holds 0x81 ("ü" of 852).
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
expect message "Konfigurační soubor B_CONFIG.DBF nelze načíst: text pole fakzah1 v záznamu 1 obsahuje bajt 0x81, který kódová stránka 1250 nemá. Načtení nebude provedeno."
expect setting cVrkFirma "Původní firma s.r.o."
expect table poh1 doklad
