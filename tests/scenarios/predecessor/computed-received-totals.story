# The predecessor's received invoices come from a table that keeps no total before the deducted advances, which the
# register keeps beside the total to pay, in crowns and in the invoice's currency. Each is computed as the books
# compute it: the total with what the advances took; the breakdown shows it, and the closing list says what was
# computed, as it does for the issued invoices. Nothing owes a silent nought.
# The table keeps the breakdown in crowns only. An invoice in crowns has its breakdown in its currency the same; one in
# euros has nothing that gives it, and the closing list names it rather than leave its breakdown a silent nought.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Mena Kurz Castka ZaplCastka Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Ex Denik
  2510001 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "Spojovací materiál" 500 500 CZK 1 500 500 25.11.2025 1 413.22 86.78 413.22 86.78 "" 4
  2510002 FP 28.11.2025 28.11.2025 27.11.2025 27082440 "Gama s.r.o." 2510002 "Kování" 2500 0 EUR 25 100 0 "" "" 2066.12 433.88 2066.12 433.88 "" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Evidence přijatých faktur" "ZakladKcs" "Celkem před odpočtem Kč" "2510002" "Zaklad22C" "Dan22C"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table zav1 doklad mena kcs castka zalohakcs zalohacast zakladkcs zakladcast
  2510001 CZK  500.00 500.00 0.00 0.00  500.00 500.00
  2510002 EUR 2500.00 100.00 0.00 0.00 2500.00 100.00
expect table zav1 doklad zaklad22 dan22 zaklad22c dan22c zakzal22c
  2510001  413.22  86.78 413.22 86.78 413.22
  2510002 2066.12 433.88   0.00  0.00   0.00

# The invoice's card shows its amounts as they came.
open Zav1
page "Přehled"
row 2
page "Karta"
expect "Celkem v měně" "100,00"
expect "Částka Kč" "2 500,00"
screenshot predecessor-computed-received-totals
