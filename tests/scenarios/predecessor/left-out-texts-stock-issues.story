# Stock issues are kept flat, a record for each row, and the records of one document number make one document. A
# record whose number is not a text of the code page that its table is marked with belongs to no document that could
# be told, and to none of another such record: each of them is left out and named with why, and the issue whose
# number can be read comes over with its rows. The table is marked as one of code page 1250, and two numbers hold a
# byte that 1250 lacks (0x81).
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/MAT3.DBF Mat3
  Doklad Datum Zakazka IcoOdb NazOdb Sklad Material Nazev Pocet Kcs ProdKcs Denik
  V250001 05.12.2025 Z001 45274649 "Beta a.s." "" HR01 "Hranoly" 4 240 400 0
  V250001 05.12.2025 Z001 45274649 "Beta a.s." "" PR01 "Prkna" 10 360 600 0
  V25X002 06.12.2025 Z001 45274649 "Beta a.s." "" LA01 "Latě" 20 200 300 0
  V25X003 07.12.2025 Z001 45274649 "Beta a.s." "" HR01 "Hranoly" 2 120 200 0
# The mark of code page 1250, and the byte in place of each X.
spoil file $TMP/PEL/DATA/MAT3.DBF at 29 C8
spoil file $TMP/PEL/DATA/MAT3.DBF at 1154 81
spoil file $TMP/PEL/DATA/MAT3.DBF at 1373 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nSkladové doklady, doklad (záznam 3): Mat3, údaj doklad: text obsahuje bajt 0x81, který kódová stránka 1250 nemá.\nSkladové doklady, doklad (záznam 4): Mat3, údaj doklad: text obsahuje bajt 0x81, který kódová stránka 1250 nemá.\n"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table sklpoh doklad pv ico kcs
  V250001 V 45274649 600.00
expect table sklpohr oznaceni pocetpj cenarad
  HR01  4.00 240.00
  PR01 10.00 360.00
