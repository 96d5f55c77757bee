# Received orders are kept flat, as stock issues are: a record for each row, those of one number making one order. Each
# record whose number is not a text of the code page that its table is marked with is left out and named on its own,
# and the order whose number can be read comes over with its rows. The table is marked as one of code page 1250, and
# two numbers hold a byte that 1250 lacks (0x81).
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/OBJED.DBF Objed
  Doklad Datum Icoodb Nazodb Material Nazev Pocet Pocet_vyd
  O250001 01.12.2025 45274649 "Beta a.s." HR01 "Hranoly" 5 5
  O250001 01.12.2025 45274649 "Beta a.s." PR01 "Prkna"  10 4
  O25X002 02.12.2025 27082440 "Gama s.r.o." HR01 "Hranoly" 2 2
  O25X003 03.12.2025 27082440 "Gama s.r.o." PR01 "Prkna" 3 3
# The mark of code page 1250, and the byte in place of each X.
spoil file $TMP/PEL/DATA/OBJED.DBF at 29 C8
spoil file $TMP/PEL/DATA/OBJED.DBF at 892 81
spoil file $TMP/PEL/DATA/OBJED.DBF at 1060 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nPřijaté objednávky, objednávka (záznam 3): Objed, údaj doklad: text obsahuje bajt 0x81, který kódová stránka 1250 nemá.\nPřijaté objednávky, objednávka (záznam 4): Objed, údaj doklad: text obsahuje bajt 0x81, který kódová stránka 1250 nemá.\n"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table obj1 doklad icoodb vykryto
  O250001 45274649 ne
expect table obj1r material pocet pocet_vyd
  HR01  5.00 5.00
  PR01 10.00 4.00
