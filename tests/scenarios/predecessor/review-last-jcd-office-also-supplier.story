# A customs declaration may name the same partner as its supplier and as its customs office. Where that partner was
# left out for a text that its code page does not give, the closing list should say once of the declaration that his
# card was not taken, as it does of the next one, which names him once; it says it twice, once for each
# field. The partners' table is marked as one of code page 1250, where "ü" of 852 is a byte that the page lacks.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  12345679 "Celní úřad Müllerova" ""
  27082440 "Gama s.r.o." CZ27082440
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
given predecessor-file $TMP/PEL/DATA/JCD.DBF Jcd
  Doklad Datum Uskut IcoDod NazDod IcoCel NazCel Variabil Kcs ZaplKcs Zaklad23 Dan23 Denik
  J250001 20.11.2025 20.11.2025 12345679 "Celní úřad" 12345679 "Celní úřad" 77 210 0 0 210 0
  J250002 21.11.2025 21.11.2025 45274649 "Beta a.s." 12345679 "Celní úřad" 78 210 0 0 210 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "opravte v jejich evidencích.\n\nEvidence JSD, doklad J250001: karta firmy IČO 12345679 nebyla převzata; doklad si ponechává název firmy tak, jak jej uložil.\nEvidence JSD, doklad J250002: karta firmy IČO 12345679 nebyla převzata"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
