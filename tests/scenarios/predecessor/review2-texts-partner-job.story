# A partner left out for a text that its code page does not give leaves his job, his received order and his stock
# issue without a card. For his invoice or tax advance the closing list says once that the card was not taken; for
# these it says that too, and says again among the records taken as they came that the partner is not in the code
# list, as two faults where there is one. Each should be told once, as the invoice is. The partners' table is marked as one of code page 1250, where "ü" of 852
# is a byte that the page lacks.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  12345679 "Müller GmbH" ""
  27082440 "Gama s.r.o." CZ27082440
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
given predecessor-file $TMP/PEL/DATA/MONT1.DBF Mont1
  Zakazka Popis IcoZak Jmeno Datum Splneno Material Vykon
  Z001 "Pergola na zahradu" 45274649 "Novák Jan Ing." 01.10.2025 "" 100 50
  Z003 "Altán" 12345679 "Müller Hans" 01.11.2025 "" 0 0
given predecessor-file $TMP/PEL/DATA/MAT3.DBF Mat3
  Doklad Datum Zakazka IcoOdb NazOdb Sklad Material Nazev Pocet Kcs ProdKcs Denik
  V250001 05.12.2025 Z001 12345679 "Müller GmbH" "" HR01 "Hranoly" 4 240 400 0
given predecessor-file $TMP/PEL/DATA/OBJED.DBF Objed
  Doklad Datum Icoodb Nazodb Material Nazev Pocet Pocet_vyd
  O250001 01.12.2025 12345679 "Müller GmbH" HR01 "Hranoly" 5 5

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Evidence zakázek, zakázka Z003: karta firmy IČO 12345679 nebyla převzata" "Přijaté objednávky, objednávka O250001: karta firmy IČO 12345679 nebyla převzata" "Skladové doklady, doklad V250001: karta firmy IČO 12345679 nebyla převzata" "Firem bez ní: 2. Doplňte ji na kartě firmy, než ji budete znovu ukládat.\nEvidence zakázek, zakázka Z001: Druh musí být vyplněn!\nEvidence zakázek, zakázka Z003: Druh musí být vyplněn!\nEvidence vydaných faktur, doklad 25100001: Datum vystavení nemůže být prázdné!\nEvidence vydaných faktur, doklad 25100001: Forma úhrady musí být vyplněna!\nVšeobecné účetní doklady, doklad 12: Druh dokladu nebyl nalezen v Dokladové řadě!\nTyto záznamy byly převzaty tak, jak přišly."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table zak1 zakazka ico
  Z001 45274649
  Z003 12345679
expect table sklpoh doklad ico
  V250001 12345679
expect table obj1 doklad icoodb
  O250001 12345679
