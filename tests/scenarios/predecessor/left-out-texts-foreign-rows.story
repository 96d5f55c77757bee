# A predecessor of the older layout keeps its invoices in a foreign currency in a table of their own, and their rows
# in another, linked by the invoice's number. A row whose number is not a text of the code page that its table is
# marked with belongs to no invoice that could be told: it is left out and named with why, and each invoice comes over
# as one with rows, the first with its other row. The rows' table is marked as one of code page 1250, and the numbers
# of the second and third rows hold a byte that 1250 lacks (0x81): the second invoice's one row is the third.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 without Mena
  Doklad Druh Datum Vystavena Uskut Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
given predecessor-file $TMP/PEL/DATA/POH1_Z.DBF Poh1_z
  Doklad Druh Datum Vystavena Uskut Icoodb Nazodb Variabil Predmet Mena Kurz Castka Kcs ZakladCast ZakladKcs ZaplCastka ZaplKcs ex Denik
  25200001 FV1 18.11.2025 18.11.2025 18.11.2025 45274649 "Beta a.s." 25200001 "Export řeziva" EUR 25 400 10000 400 10000 0 0 E2 0
  25200002 FV1 19.11.2025 19.11.2025 19.11.2025 45274649 "Beta a.s." 25200002 "Export hranolů" EUR 25 100 2500 100 2500 0 0 E2 0
given predecessor-file $TMP/PEL/DATA/FAKTUR_Z.DBF Faktur_z
  Doklad Text Pocet Castka Kcs Dan
  25200001 "Fosny" 10 200 5000 0
  252X0001 "Late" 10 200 5000 0
  252X0002 "Hranoly" 4 100 2500 0
# The mark of code page 1250, and the byte in place of each X.
spoil file $TMP/PEL/DATA/FAKTUR_Z.DBF at 29 C8
spoil file $TMP/PEL/DATA/FAKTUR_Z.DBF at 616 81
spoil file $TMP/PEL/DATA/FAKTUR_Z.DBF at 740 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\n" "řádek (záznam 2): Faktur_z, údaj doklad: text obsahuje bajt 0x81, který kódová stránka 1250 nemá." "řádek (záznam 3): Faktur_z, údaj doklad: text obsahuje bajt 0x81, který kódová stránka 1250 nemá."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1 doklad mena castka kcs typfa
  25100001 CZK 1210.00  1210.00 1
  25200001 EUR  400.00 10000.00 1
  25200002 EUR  100.00  2500.00 1
expect table poh1r nazev
  "Prkna smrková"
  "Hranoly"
  "Fosny"
