# Where the predecessor's invoice tables keep the breakdown in the invoice's currency beside that in crowns, an invoice
# in euros keeps it as the file has it, and the closing list has nothing to say of it.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1 with Zaklad0C:N18.2 Zaklad5C:N18.2 Dan5C:N18.2 Zaklad22C:N18.2 Dan22C:N18.2
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Mena Kurz Castka ZaplCastka Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad22C Dan22C Ex Denik
  2510003 FP 28.11.2025 28.11.2025 27.11.2025 27082440 "Gama s.r.o." 2510003 "Kování" 2500 0 EUR 25 100 0 2066.12 433.88 2066.12 433.88 82.64 17.36 "" 0
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 with Zaklad0C:N18.2 Zaklad5C:N18.2 Dan5C:N18.2 Zaklad22C:N18.2 Dan22C:N18.2
  Doklad Druh Datum Vystavena Uskut Splatnost Icoodb Nazodb Variabil Predmet Kcs ZaplKcs Mena Kurz Castka ZaplCastka Zbyva ZbyvaC Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad22C Dan22C Ex Denik
  25100003 FV1 20.11.2025 20.11.2025 20.11.2025 04.12.2025 45274649 "Beta a.s." 25100003 "Trámy" 3025 0 EUR 25 121 0 3025 121 2500 525 2500 525 100 21 "" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "ZakZal22C" "bez odečtených záloh" not "doklad 2510003: tabulce" "doklad 25100003: tabulce" "Zaklad22C" "Dan22C"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The base that remains after the advances, which the tables keep only in crowns, is reckoned in euros.
expect table zav1 doklad mena zaklad22 dan22 zaklad22c dan22c zakzal22c
  2510003 EUR 2066.12 433.88 82.64 17.36 82.64
expect table poh1 doklad mena zaklad22 dan22 zaklad22c dan22c zakzal22c
  25100003 EUR 2500.00 525.00 100.00 21.00 100.00
