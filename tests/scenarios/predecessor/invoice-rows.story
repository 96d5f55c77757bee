# An issued invoice of a VAT payer comes over as it can be reprinted: its rows keep their names and their prices, it
# is of the VAT type of a payer's tax document, it names its customer's VAT number, and the partner who has a Czech
# VAT number is a VAT payer with his account's IBAN. The predecessor's row text beside the name is no name.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Vystavena Uskut Splatnost Icoodb Nazodb Variabil Predmet Kcs ZaplKcs Zaklad5 Dan5 Zaklad23 Dan23 CelkZak5 CelkDan5 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" 1210 1210 0 0 1000 210 0 0 1000 210 0 "" 1
  25100002 FV1 20.11.2025 20.11.2025 20.11.2025 04.12.2025 45274649 "Beta a.s." 25100002 "Palivo a hranoly" 2164 0 1500 180 400 84 1500 180 400 84 0 "" 0
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur
  Doklad Nazev Text Pocet Cena Kcs Dan
  25100001 "Prkna smrková" "" 10 60 600 21
  25100001 "Hranoly" "" 4 100 400 21
  25100002 "Palivové dřevo, prms" "Dodáno na paletách" 3 500 1500 12
  25100002 "Hranoly" "" 4 100 400 21
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Ex Denik
  2510001 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "Spojovací materiál" 500 500 25.11.2025 1 413.22 86.78 413.22 86.78 "" 4

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table cisico ico dic platcedph
  45274649 CZ45274649 ano
  27082440 CZ27082440 ano
expect table cisicobu ucet iban hlavni
  2000145399/0800 CZ7908000000002000145399 ano
  ""              ""                       ano
expect table poh1 doklad ex dic platcedph kcs zakladkcs zakladcast
  25100001 D1 CZ45274649 ano 1210.00 1210.00 1210.00
  25100002 D1 CZ45274649 ano 2164.00 2164.00 2164.00
expect table zav1 doklad ex
  2510001 D1
expect table poh1r nazev pocet cena cenapjs cenarad kcs kcraduct dan
  "Prkna smrková"        10.000  60.00  60.00  600.00  600.00  600.00 21
  "Hranoly"               4.000 100.00 100.00  400.00  400.00  400.00 21
  "Palivové dřevo, prms"  3.000 500.00 500.00 1500.00 1500.00 1500.00 12
  "Hranoly"               4.000 100.00 100.00  400.00  400.00  400.00 21

# The reprint shows what was invoiced, row by row, and whom.
open Poh1
page "Přehled"
row 2
page "Řádky"
expect list "Název" "Cena po slevě" "K zaúčtování"
  "Palivové dřevo, prms" 500,0000 "1 500,00"
  "Hranoly"              100,0000   400,00
page "Faktura"
expect "DIČ" CZ45274649
press "Tisk"
answer "Přesto fakturu tisknout?" Ano
choose "PDF"
type "Soubor" "$TMP/faktura"
press "OK"
expect file "$TMP/faktura.pdf" "Faktura – daňový doklad č. 25100002" "Beta a.s." "Dlouhá 12" "Praha" "IČO 45274649" "DIČ CZ45274649" "Palivové dřevo, prms 3 500,00 12 % 1 500,00" "Hranoly 4 100,00 21 % 400,00" "K úhradě 2 164,00 CZK"
screenshot predecessor-invoice-rows
