# The predecessor pays an other payable by a transfer order where it keeps a constant symbol, and keeps no form of
# payment; one without the symbol comes without a form, which the window asks of every payable that it saves. The
# closing list names it, so that the form is given before the payable is saved again.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev DanMd DanD
  FV1 FV "Vydané faktury" 311000 343000
  FP FP "Přijaté faktury" 343000 321000
  PP PP "Pokladní příjmy" "" ""
  BV BV "Bankovní výdaje" "" ""
  INT IN "Interní doklady" "" ""
  OP OP "Ostatní závazky" "" ""
# The payable has its due date and the date of its accounting case, so that its form of payment is all it lacks.
given predecessor-file $TMP/PEL/DATA/ZAV2.DBF Zav2 with Splatnost:D Pripad:D
  Doklad Druh Datum Kdo Predmet Kcs ZaplKcs Denik Splatnost Pripad
  OZ2501 OP 18.11.2025 "Gama s.r.o." "Nájem skladu" 300 0 0 2.12.2025 18.11.2025

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Evidence ostatních závazků, doklad OZ2501: Forma úhrady musí být vyplněna!"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table zav2 doklad druh konstsym foruhr kcs
  OZ2501 OP "" "" 300.00

# Opened and saved as it came, the payable is refused by the words that the list gave.
open Zav2
row 1
key F2
press "Uložení zápisu"
expect message "Forma úhrady musí být vyplněna!"
