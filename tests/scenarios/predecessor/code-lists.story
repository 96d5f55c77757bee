# Small registers as the predecessor kept them: a partner has a surcharge or discount of his own only where the
# predecessor names its code or its percentage, and the first goods group that the predecessor lists, a deleted one
# aside, is the company's default group.
include pelmar-company.steps
setting cVrkZakSkuZbo ""
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan Skonto Skontopr
  45274649 "Beta a.s."   CZ45274649 ""  ""
  27082440 "Gama s.r.o." CZ27082440 S1  ""
  25596641 "Delta s.r.o." CZ25596641 "" 5
given predecessor-file $TMP/PEL/DATA/SKLADY2.DBF Sklady2
  Klic Nazev
  * ST "Staré zboží"
  RZ Řezivo
  KV Kování

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisico ico skontoano skonto skontopr
  45274649 ne  ""  0.0
  27082440 ano S1  0.0
  25596641 ano ""  5.0
expect table ciszbo skuzbo nazev
  RZ Řezivo
  KV Kování
expect setting cVrkZakSkuZbo RZ
