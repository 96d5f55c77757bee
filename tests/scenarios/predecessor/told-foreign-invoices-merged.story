# A predecessor of the older layout keeps its invoices in a foreign currency in a table of their own, and the run
# merges them into the one register of issued invoices. A merged invoice goes through the checks that the register
# asks at a save as every invoice taken over does: one of a kind that the kinds register lacks is named by its number.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 without Mena
  Doklad Druh Datum Vystavena Uskut Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
given predecessor-file $TMP/PEL/DATA/POH1_Z.DBF Poh1_z
  Doklad Druh Datum Vystavena Uskut Splatnost Icoodb Nazodb Variabil Predmet Mena Kurz Castka Kcs ZakladCast ZakladKcs ZaplCastka ZaplKcs ex Denik
  25200001 FV1 18.11.2025 18.11.2025 18.11.2025 02.12.2025 45274649 "Beta a.s." 25200001 "Export řeziva" EUR 25 400 10000 400 10000 0 0 E2 0
  230E01   FV7 19.11.2025 19.11.2025 19.11.2025 03.12.2025 45274649 "Beta a.s." 230001   "Export hranolů" EUR 25 100 2500 100 2500 0 0 E2 0
given predecessor-file $TMP/PEL/DATA/FAKTUR_Z.DBF Faktur_z
  Doklad Text Pocet Castka Kcs Dan
  25200001 "Fošny" 20 400 10000 0
  230E01 "Hranoly" 4 100 2500 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-told-foreign-invoices-merged
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Evidence vydaných faktur, doklad 230E01: Druh dokladu nebyl nalezen v Dokladové řadě!" "Tyto záznamy byly převzaty tak, jak přišly."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
# The invoice comes over all the same, in its currency, beside the others.
expect table poh1 doklad druh mena castka kcs
  25100001 FV1 CZK 1210.00  1210.00
  25200001 FV1 EUR  400.00 10000.00
  230E01   FV7 EUR  100.00  2500.00
