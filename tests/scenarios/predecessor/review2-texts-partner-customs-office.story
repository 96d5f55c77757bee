# A partner left out for a text that its code page does not give may be the customs office of a customs declaration,
# which names it by its IČO as an invoice names its partner. The closing list tells the invoice that its partner's
# card was not taken; it should tell the declaration the same, where it now says only that the office is not in the
# code list, as if the predecessor had never held it. The partners' table is marked as one of code page 1250, where
# "ü" of 852 is a byte that the page lacks.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  12345679 "Celní úřad Müllerova" ""
  27082440 "Gama s.r.o." CZ27082440
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
given predecessor-file $TMP/PEL/DATA/JCD.DBF Jcd
  Doklad Datum Uskut IcoCel NazCel Variabil Kcs ZaplKcs Zaklad23 Dan23 Denik
  J250001 20.11.2025 20.11.2025 12345679 "Celní úřad" 77 210 0 0 210 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Číselník organizací, IČO 12345679: Ico, údaj nazev: text obsahuje bajt 0x81, který kódová stránka 1250 nemá." "Evidence JSD, doklad J250001: karta firmy IČO 12345679 nebyla převzata"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table zav_jcd doklad icocel kcs
  J250001 12345679 210.00
