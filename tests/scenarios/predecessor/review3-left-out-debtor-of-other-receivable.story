# An other receivable keeps its debtor's name beside his IČO. Where that partner was left out for a text that its code
# page does not give, the receivable is taken with the name, and the closing list should tell him once, in the words
# of what it keeps: it says that the receivable keeps his number alone, and says besides that the debtor is not in the
# partners' register, in the words of the receivable's own check. The partners' table is marked as one of code page
# 1250, where "ü" of 852 is a byte that the page lacks.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  12345679 "Müller GmbH" ""
  27082440 "Gama s.r.o." CZ27082440
spoil file $TMP/PEL/DATA/ICO.DBF at 29 C8
given predecessor-file $TMP/PEL/DATA/POH2.DBF Poh2
  Doklad Druh Datum Ico Kdo Predmet Kcs ZaplKcs
  25400001 "" 01.12.2025 12345679 "Müller GmbH" "Náhrada škody" 5000 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Doplňte ji na kartě firmy, než ji budete znovu ukládat.\nEvidence zakázek, zakázka Z001: Druh musí být vyplněn!\nEvidence zakázek, zakázka Z002: Druh musí být vyplněn!\nEvidence vydaných faktur, doklad 25100001: Datum vystavení nemůže být prázdné!\nEvidence vydaných faktur, doklad 25100001: Forma úhrady musí být vyplněna!\nEvidence ostatních pohledávek, doklad 25400001: Forma úhrady musí být vyplněna!\nEvidence ostatních pohledávek, doklad 25400001: Datum účetního případu nemůže být prázdné!\nEvidence ostatních pohledávek, doklad 25400001: Datum splatnosti pohledávky nemůže být prázdné!\nVšeobecné účetní doklady, doklad 12: Druh dokladu nebyl nalezen v Dokladové řadě!\nTyto záznamy byly převzaty tak, jak přišly." "opravte v jejich evidencích.\n\nEvidence ostatních pohledávek, doklad 25400001: karta firmy IČO 12345679 nebyla převzata; doklad si ponechává název firmy tak, jak jej uložil."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh2 doklad ico kdo
  25400001 12345679 "Müller GmbH"
