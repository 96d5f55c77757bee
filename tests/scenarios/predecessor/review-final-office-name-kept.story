# A customs declaration names the same partner as its supplier, without a name, and as its customs office, with one.
# Where that partner was left out for a text that its code page does not give, the closing list tells him once, and
# should say that the declaration keeps his name, as it keeps that of the office; it says that the declaration keeps his
# number alone, as the supplier's field does. The partners' table is marked as one of code page 1250, where "ü" of 852
# is a byte that the page lacks.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  12345679 "Celní úřad Müllerova" ""
  27082440 "Gama s.r.o." CZ27082440
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
given predecessor-file $TMP/PEL/DATA/JCD.DBF Jcd
  Doklad Datum Uskut IcoDod NazDod IcoCel NazCel Variabil Kcs ZaplKcs Zaklad23 Dan23 Denik
  J250001 20.11.2025 20.11.2025 12345679 "" 12345679 "Celní úřad" 77 210 0 0 210 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Evidence JSD, doklad J250001: karta firmy IČO 12345679 nebyla převzata; doklad si ponechává název firmy tak, jak jej uložil."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table zav_jcd doklad nazdod nazcel
  J250001 "" "Celní úřad"
