# The predecessor's issued invoice keeps its customer's name, not his address, which the program's invoice takes from
# the card. Where the customer was left out for a text that its code page does not give, the invoice is taken with his
# name alone, and the closing list should say that it keeps the name; it says that it keeps the name and the address,
# which it does not have. The partners' table is marked as one of code page 1250, where "ü" of 852 is a byte that the
# page lacks.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  12345679 "Müller GmbH" ""
  27082440 "Gama s.r.o." CZ27082440
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 without Mena
  Doklad Druh Datum Vystavena Uskut Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 12345679 "Müller GmbH" 25100001 "Prodej řeziva" Z001 1210 0 1000 210 1000 210 0 "" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Evidence vydaných faktur, doklad 25100001: karta firmy IČO 12345679 nebyla převzata; doklad si ponechává název firmy tak, jak jej uložil."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1 doklad icoodb nazodb i_ulice i_misto
  25100001 12345679 "Müller GmbH" "" ""
