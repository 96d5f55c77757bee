# A row whose link to its invoice cannot be read is left out alone: its link is no number that a header holds, so
# that which invoice it belonged to cannot be told for sure. The closing list names it by its place and by its link as
# it reads, the byte that the code page lacks shown as the replacement character, so that the bookkeeper finds the
# invoice, which comes with a row fewer, its total of 1 210 over one row of 600. The rows' table is marked as one of
# code page 1250, and the second row's link holds 0x81 after its number.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 1
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur
  Doklad Nazev Pocet Cena Kcs Dan
  25100001 "Prkna" 10 60 600 21
  25100001 "Hranoly" 4 100 400 21
spoil file $TMP/PEL/DATA/FAKTUR.DBF at 29 C8
spoil file $TMP/PEL/DATA/FAKTUR.DBF at 713 81

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Evidence vydaných faktur, řádek (záznam 2, doklad „25100001�“): Faktur, údaj doklad: text obsahuje bajt 0x81, který kódová stránka 1250 nemá."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1 doklad kcs
  25100001 1210.00
expect table poh1r nazev kcs
  Prkna 600.00
