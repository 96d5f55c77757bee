# A table's header marks the code page of its texts, and a writer may mark it wrong: texts of code page 852 marked as
# 1250 read as letters that no Czech or Slovak name or address holds, though each byte is a letter of 1250. Such a
# table has no text that could be trusted, so the whole take-over is refused, naming the file and showing a text as
# each code page reads it, and the company stays as it was.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Kontakt Dan Ulice Misto Psc Ucet
  45274649 "Beta a.s." "" CZ45274649 "Dlouhá 12" Praha 11000 2000145399/0800
  27082440 "Žluťoučký kůň a.s." "" CZ27082440 "Krátká 3" Brno 60200 ""
# Written in 852, marked 1250.
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-code-page-misread
expect message "Soubor ICO.DBF nelze načíst:" "1250" "852" "¦luśouźkě k…ĺ a.s." "Žluťoučký kůň a.s."
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps

# A text whose letters read as Czech in both pages ("Jiřina Veselý" of 852 reads "Jiýina Veselě" in 1250) speaks for
# neither, and does not keep the table in the page that it marks.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Kontakt Dan Ulice Misto Psc Ucet
  45274649 "Beta a.s." "" CZ45274649 "Dlouhá 12" Praha 11000 2000145399/0800
  12345679 "Jiřina Veselý" "" "" "" "" "" ""
  27082440 "Žluťoučký kůň a.s." "" CZ27082440 "Krátká 3" Brno 60200 ""
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Soubor ICO.DBF nelze načíst:" "¦luśouźkě k…ĺ a.s." "Žluťoučký kůň a.s."
expect message "Data nebyla načtena, firma zůstala beze změny."
include file-faults-unchanged.steps
