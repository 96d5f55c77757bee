# A document that the predecessor keeps as paid comes over with its one payment, as the books keep any paid document:
# the document knows the date of its last payment, and a payment in crowns of a document in crowns is at the rate 1.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Mena Kurz Castka ZaplCastka Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 CZK 1 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
  25100002 FV1 21.11.2025 05.12.2025 45274649 "Beta a.s." 25100002 "Export latí" "" 1250 1250 EUR 25 50 50 28.11.2025 B7 0 0 0 0 1250 E2 0
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Mena Kurz Castka ZaplCastka Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Ex Poznamka Denik
  2510001 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "Spojovací materiál" 500 500 CZK 1 500 500 25.11.2025 1 413.22 86.78 413.22 86.78 "" "Dodávka na sklad" 4

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table poh1 doklad zaplkcs zaplcastka zaplaceno dplatby
  25100001 1210.00 1210.00 ano 20.11.2025
  25100002 1250.00   50.00 ano 28.11.2025
expect table zav1 doklad zaplkcs zaplcastka zaplaceno dplatby
  2510001 500.00 500.00 ano 25.11.2025
# The payment of a document in crowns is at the rate 1; that of the invoice in euros keeps its amounts.
expect table poh1p zapldatum=20.11.2025 zaplkcs zaplcastka zaplkurz
  1210.00 1210.00 1.000
expect table poh1p zapldatum=28.11.2025 zaplkcs zaplcastka
  1250.00 50.00
expect table zav1p zaplkcs zaplcastka zaplkurz zapldatum
  500.00 500.00 1.000 25.11.2025

# The card of the received invoice shows when it was last paid.
open Zav1
page "Přehled"
row 1
page "Karta"
expect "Poslední platba" "25.11.2025"
screenshot predecessor-paid-documents
