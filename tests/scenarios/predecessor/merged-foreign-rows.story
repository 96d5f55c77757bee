# A predecessor of the older layout keeps the rows of its invoices and advance invoices in a foreign currency with
# their quantity and amount, but with no unit price and no order. Merged into the one register of each kind, a row
# comes over as the books compute it: its unit price is its amount by its quantity, the rows are numbered in their
# order, and its amounts and what it posts follow from them. The closing list says what was computed.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 without Mena
  Doklad Druh Datum Vystavena Uskut Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
given predecessor-file $TMP/PEL/DATA/POH1_Z.DBF Poh1_z
  Doklad Druh Datum Vystavena Uskut Splatnost Icoodb Nazodb Variabil Predmet Mena Kurz Castka Kcs ZakladCast ZakladKcs ZaplCastka ZaplKcs ex Denik
  25200001 FV1 18.11.2025 18.11.2025 18.11.2025 02.12.2025 45274649 "Beta a.s." 25200001 "Export řeziva" EUR 25 400 10000 400 10000 0 0 E2 0
given predecessor-file $TMP/PEL/DATA/FAKTUR_Z.DBF Faktur_z
  Doklad Text Pocet Castka Kcs Dan
  25200001 "Fošny" 20 400 10000 0
  25200001 "Latě" 10 50 1250 0
given predecessor-file $TMP/PEL/DATA/POH3.DBF Poh3 without Mena
  Doklad Druh Datum Icoodb Nazodb Variabil Kcs ZaplKcs KonecnaFa Zrusena
given predecessor-file $TMP/PEL/DATA/POH3_Z.DBF Poh3_z
  Doklad Druh Datum Icoodb Nazodb Variabil Mena Kurz Castka Kcs ZaplCastka ZaplKcs ex KonecnaFa Zrusena
  25300001 FV1 01.12.2025 45274649 "Beta a.s." 25300001 EUR 25 100 2500 0 0 E2 "" ne
given predecessor-file $TMP/PEL/DATA/FAKTU3_Z.DBF Faktu3_z
  Doklad Text Pocet Castka Kcs Dan
  25300001 "Hranoly na vývoz" 4 100 2500 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dopočteno, protože to tabulky předchůdce nemají:" "Evidence vydaných faktur" "Faktur_z" "Cena" "Poř.č." "Evidence vydaných zálohových faktur" "Faktu3_z"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table poh1r nazev=Fošny pc pocet cena cenapjs cenarad kcs kcrad kcraduct dan
  1 20.000 500.00 500.00 10000.00 10000.00 10000.00 10000.00 os
expect table poh1r nazev=Latě pc pocet cena cenapjs cenarad kcs kcrad kcraduct dan
  2 10.000 125.00 125.00 1250.00 1250.00 1250.00 1250.00 os
expect table poh3r nazev pc pocet cena cenapjs cenarad kcs kcrad kcraduct dan
  "Hranoly na vývoz" 1 4.000 625.00 625.00 2500.00 2500.00 2500.00 2500.00 os

# The merged invoice's rows show their order and price.
open Poh1
page "Přehled"
row 2
page "Řádky"
expect list "Poř.č." "Název" "Cena po slevě" "K zaúčtování"
  1 "Fošny" "500,0000" "10 000,00"
  2 "Latě"  "125,0000"  "1 250,00"
screenshot predecessor-merged-foreign-rows
