# A partner left out for a text that its code page does not give leaves the documents that name it without a card:
# the closing list names the partner, and should name its received invoice too, which comes naming an IČO that no
# card of the company holds. The partners' table is marked as one of code page 1250, where "ü" of 852 is a byte that
# the page lacks.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  12345679 "Müller GmbH" ""
  27082440 "Gama s.r.o." CZ27082440
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  2510001 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "Material" 500 500 25.11.2025 1 413.22 86.78 413.22 86.78 4
  2510002 FP 23.11.2025 23.11.2025 21.11.2025 12345679 "Müller GmbH" 2510002 "Hrebiky" 121 0 "" "" 100 21 100 21 0
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Číselník organizací, IČO 12345679: Ico, údaj nazev: text obsahuje bajt 0x81, který kódová stránka 1250 nemá." "Evidence přijatých faktur, doklad 2510002:" "12345679"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table zav1 doklad icodod
  2510001 27082440
  2510002 12345679
expect table cisico ico
  45274649
  27082440
