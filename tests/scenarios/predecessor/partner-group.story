# A partner's group comes from the last five characters of its name as the predecessor's field stores it, the blanks
# that fill the field included: a mark at the end of a name shorter than its field lies outside them.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev
  45274649 "Beta a.s. zástupce D3"
  27082440 "Novák Jan D1"
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisico ico skupina
  45274649 OST
  27082440 OST
