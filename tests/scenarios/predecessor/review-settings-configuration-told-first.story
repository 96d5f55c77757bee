# A value of the configuration that cannot be read leaves its setting as the company had it: here the company keeps
# its own address. The box of the closing list shows the list's start and hides the rest behind its button, and the
# records left out and those taken as they came run long in a real company; the line of a setting kept, which says
# what the whole company now holds, heads the list in a part of its own, so that it is seen at once. The address holds
# a line break, and three partners cannot be read, as in the story of partners left out for their names.
setting cVrkAdresa "Stará 1"
include pelmar-company.steps
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Ico Platce Ulice Misto Psc Telefon Status Rok Obdobi Uzaverka TypOrg PlatceDph AutoBanka AutoPoklad AutoPoh SazDph1 SazDph2 nZaokrDp splatdnu
  "Dřevo Vrba s.r.o." 924 25063677 CZ25063677 "Lipová\n7" Mělník 27601 "315 622 111" STATUS 2025 12 31.12.2024 "" ano ano ano ano 12 21 1 14
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  12345679 "Müller GmbH" ""
  26543210 "XXXXXXXXXXX s.r.o." ""
  25596641 "Jiří Malý" ""
  27082440 "Gama s.r.o." CZ27082440
# The mark of code page 1250, and "Čížková" in UTF-8 in place of the X.
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
spoil file $TMP/PEL/DATA/ICO.DBF at 1395 C4 8C C3 AD C5 BE 6B 6F 76 C3 A1

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review-settings-configuration-told-first
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nKonfigurace firmy, záznam 1: CONFIG, údaj ulice: text obsahuje řídicí znak s kódem 10. Nastavení si ponechává svou dosavadní hodnotu.\n\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nČíselník organizací, IČO 12345679:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkAdresa "Stará 1"
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect table cisico ico
  45274649
  27082440
