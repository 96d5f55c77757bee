# A configuration written by another hand keeps the automatic posting of cash documents as a text. A text that reads
# as neither yes nor no ("x") is left out as a number or a day that cannot be read: its setting keeps the company's
# value, and the closing list names the field and says why. The other settings and the data come over.
setting lVrkAutoPoklad 0
include pelmar-company.steps
# The field's type becomes a text (C) in the table's head, and its value is written over.
spoil file $TMP/PEL/CONFIG.DBF at 1227 43
spoil file $TMP/PEL/CONFIG.DBF at 5688 78

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Konfigurace firmy, záznam 1: CONFIG, údaj autopoklad: „x“ není ano ani ne. Nastavení si ponechává svou dosavadní hodnotu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting lVrkAutoPoklad 0
# The other flags come over, and so does the rest.
expect setting lVrkAutoBanka 1
expect setting lVrkAutoPoh 1
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting nVrkSazDph1 12
expect setting cVrkRok 2025
expect table poh1 doklad icoodb kcs
  25100001 45274649 1210.00
