# A received invoice with two texts that the code page of its table does not give, a name with a byte that the page
# lacks and a subject written in UTF-8, is left out; the closing list should name both, so that the one who mends the
# predecessor's file mends the record once, not once a run. The table is marked as one of code page 1250.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Poznamka Denik
  2510001 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "Material" 500 500 25.11.2025 1 413.22 86.78 413.22 86.78 "Poznamka jedna" 4
  2510002 FP 23.11.2025 23.11.2025 21.11.2025 27082440 "Müller GmbH" 2510002 "QQQQQQQQ" 121 0 "" "" 100 21 100 21 "Dodal pan Novak" 0
# The mark of code page 1250, and "Čížková" in UTF-8 in place of the Q.
spoil file $TMP/PEL/DATA/ZAV1.DBF at 29 C8
spoil file $TMP/PEL/DATA/ZAV1.DBF at 2281 C4 8C C3 AD C5 BE 6B 6F 76 C3 A1

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Evidence přijatých faktur, doklad 2510002: Zav1, údaj nazdod: text obsahuje bajt 0x81, který kódová stránka 1250 nemá" "údaj predmet: text je v kódování UTF-8"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
