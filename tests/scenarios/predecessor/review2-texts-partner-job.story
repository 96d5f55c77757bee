# A partner left out for a text that its code page does not give leaves his job without a card. For his invoice the
# closing list says once that the card was not taken; for his job it says that too, and says again among the records
# taken as they came that the job's partner is not in the code list, as two faults where there is one. The job line
# should stand alone, as the invoice's does. The partners' table is marked as one of code page 1250, where "ü" of 852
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

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Evidence zakázek, zakázka Z003: karta firmy IČO 12345679 nebyla převzata" "Firem bez ní: 2. Doplňte ji na kartě firmy, než ji budete znovu ukládat.\nTyto záznamy byly převzaty tak, jak přišly."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table zak1 zakazka ico
  "Z001 " 45274649
  "Z003 " 12345679
