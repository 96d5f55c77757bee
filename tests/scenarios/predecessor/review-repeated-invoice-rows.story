# An invoice number that comes twice, the second twin with a row of its own: the first invoice is taken, the second
# left out. The rows name their invoice by its number alone, so that those of the twins cannot be told apart: they all
# come under the invoice taken, as the predecessor links them, and the closing list says so, rather than let its rows
# add up to 1 100 under a total of 1 000 + VAT without a word.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
  25100001 FV1 16.11.2025 30.11.2025 27082440 "Gama s.r.o." 25100001 "Latě" "" 121 0 "" "" 100 21 100 21 0 "" 0
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur
  Doklad Nazev Pocet Cena Kcs Dan
  25100001 "Prkna smrková" 10 60 600 21
  25100001 "Hranoly" 4 100 400 21
  25100001 "Latě" 1 100 100 21

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano

expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nEvidence vydaných faktur, doklad 25100001 (záznam 2): " "vícekrát" "\nEvidence vydaných faktur, doklad 25100001: doklad s tímto číslem je v souboru vícekrát; řádky dokladů tohoto čísla byly převzaty k prvnímu z nich; zkontrolujte je."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1 doklad kcs zaplkcs
  25100001 1210.00 1210.00
expect table poh1r nazev kcs
  "Prkna smrková" 600.00
  Hranoly 400.00
  Latě 100.00
