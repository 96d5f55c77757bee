# A partner whose name holds a control character, a line break or a NUL, cannot be stored as it came: the card would
# show another name than the predecessor kept, and a blank in its place would be a name that nobody wrote. It is left
# out and named with the character, and the other partners come over as they were.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  27082440 "Gama\ns.r.o." CZ27082440
  12345679 "Delta\rs.r.o." ""
  26543210 "Epsilon s.r.o." ""
  25596641 "Zeta s.r.o." ""
# A NUL in place of the blank after "Zeta".
spoil file $TMP/PEL/DATA/ICO.DBF at 2071 00

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nČíselník organizací, IČO 27082440: Ico, údaj nazev: text obsahuje řídicí znak s kódem 10.\nČíselník organizací, IČO 12345679: Ico, údaj nazev: text obsahuje řídicí znak s kódem 13.\nČíselník organizací, IČO 25596641: " "řídicí znak s kódem 0"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS
expect table cisico ico nazev
  45274649 "Beta a.s."
  26543210 "Epsilon s.r.o."
expect table cisicobu ucet
  ""
  ""
# The received invoice of the partner left out comes over all the same.
expect table zav1 doklad icodod
  2510001 27082440

