# The predecessor's issued invoices come from a table that keeps the breakdown in crowns only. An invoice in crowns has
# its breakdown in its currency the same, as the books have it; one in euros has nothing that gives it, and the closing
# list names it rather than leave its breakdown in euros a silent nought.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Vystavena Uskut Splatnost Icoodb Nazodb Variabil Predmet Kcs ZaplKcs Mena Kurz Castka ZaplCastka Zbyva ZbyvaC Zaklad23 Dan23 CelkZak22 CelkDan22 Ex Denik
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" 1210 0 CZK  1 1210 0 1210 1210 1000 210 1000 210 "" 0
  25100002 FV1 20.11.2025 20.11.2025 20.11.2025 04.12.2025 45274649 "Beta a.s." 25100002 "Trámy"         3025 0 EUR 25  121 0 3025  121 2500 525 2500 525 "" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Evidence vydaných faktur" "25100002" "Zaklad22C" "Dan22C"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table poh1 doklad mena zaklad22 dan22 zaklad22c dan22c zakzal22c
  25100001 CZK 1000.00 210.00 1000.00 210.00 1000.00
  25100002 EUR 2500.00 525.00    0.00   0.00    0.00

# The invoice in euros shows its breakdown in crowns as it came.
open Poh1
page "Přehled"
row 2
page "Rozpis"
screenshot predecessor-computed-issued-breakdown-in-currency
