# The predecessor's invoices whose table keeps no remainder, and rows that keep no unit price and no order, come over
# as the books compute them: what remains is the amount less what was paid, the unit price is the row's amount by its
# quantity, and the rows are numbered in their order. The closing list says what was computed; nothing owes a silent
# nought.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 without Zbyva ZbyvaC
  Doklad Druh Datum Vystavena Uskut Splatnost Icoodb Nazodb Variabil Predmet Kcs ZaplKcs Mena Kurz Castka ZaplCastka Zaklad23 Dan23 CelkZak22 CelkDan22 Ex Denik
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva"  1210 1210 CZK 1 1210 1210 1000 210 1000 210 "" 1
  25100002 FV1 20.11.2025 20.11.2025 20.11.2025 04.12.2025 45274649 "Beta a.s." 25100002 "Trámy a prkna" 29040  500 CZK 1 29040 500 24000 5040 24000 5040 "" 0
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur without Cena
  Doklad Nazev Text Pocet Kcs Dan
  25100001 "Prkna smrková" "" 10 1000 21
  25100002 "Trámy"         "" 4 13002 21
  25100002 "Prkna smrková" "" 3 10998 21

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Evidence vydaných faktur" "Zbývá" "Cena" "Poř.č."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table poh1 doklad kcs zaplkcs zbyva zbyvac
  25100001  1210.00 1210.00     0.00     0.00
  25100002 29040.00  500.00 28540.00 28540.00
expect table poh1r nazev pc pocet cena cenapjs kcs
  "Prkna smrková"  1 10.000  100.00  100.00  1000.00
  "Trámy"          1  4.000 3250.50 3250.50 13002.00
  "Prkna smrková"  2  3.000 3666.00 3666.00 10998.00

# The list and the picker of a payment show what remains.
open Poh1
page "Přehled"
expect list "Č.faktury" "Částka Kč" "Zbývá Kč"
  25100001  "1 210,00"       0,00
  25100002 "29 040,00" "28 540,00"
row 2
page "Řádky"
expect list "Poř.č." "Název" "Cena po slevě" "K zaúčtování"
  1 "Trámy"         "3 250,5000" "13 002,00"
  2 "Prkna smrková" "3 666,0000" "10 998,00"
page "Faktura"
press "Tisk"
answer "Přesto fakturu tisknout?" Ano
choose "PDF"
type "Soubor" "$TMP/faktura"
press "OK"
expect file "$TMP/faktura.pdf" "Trámy 4 3 250,50 21 % 13 002,00" "Prkna smrková 3 3 666,00 21 % 10 998,00"
