# An invoice in euros of the predecessor's current layout that deducted a tax advance in crowns gets its drawing in the
# advance's currency as one in crowns does. What it deducted in euros is what the invoice says it deducted in euros,
# as the predecessor keeps one deduction to an invoice; where the invoice says nothing of it, nothing gives it, and the
# closing list names the invoice rather than keep a silent nought.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpDokl CerpKc Ex
  DZP1 FV1 01.11.2025 P 27082440 "Gama s.r.o." 2501 500 105 605 02.11.2025 15.11.2025 25100006 605 DZ
  DZP2 FV1 01.11.2025 P 27082440 "Gama s.r.o." 2502 500 105 605 02.11.2025 15.11.2025 25100007 605 DZ
  DZV3 FP 01.11.2025 V 27082440 "Gama s.r.o." 2603 500 105 605 03.11.2025 15.11.2025 2510013 605 DZ
# Both issued invoices bill 80 EUR and its tax at 25 Kč, less the advance of 605 Kč; only the second says what the
# advance took of them in euros.
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 with Zaloha22C:N18.2 ZalDan22C:N18.2
  Doklad Druh Datum Vystavena Uskut Splatnost Icoodb Nazodb Variabil Predmet Mena Kurz Castka Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22 Ex Denik ZaloKc ZaloZak22 ZaloDan22 DokladDz Zaloha22C ZalDan22C
  25100006 FV1 30.11.2025 30.11.2025 30.11.2025 14.12.2025 27082440 "Gama s.r.o." 25100006 "Prodej prken" EUR 25 72.60 1815 0 2000 420 1500 315 "" 0 605 500 105 DZP1 0 0
  25100007 FV1 30.11.2025 30.11.2025 30.11.2025 14.12.2025 27082440 "Gama s.r.o." 25100007 "Prodej latí"  EUR 25 72.60 1815 0 2000 420 1500 315 "" 0 605 500 105 DZP2 20 4.20
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Mena Kurz Castka Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22 ZaloKc ZaloZak22 ZaloDan22 DokladDz Denik
  2510013 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510013 "Šrouby" EUR 25 72.60 1815 0 2000 420 1500 315 605 500 105 DZV3 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Evidence vydaných faktur, doklad 25100006: tabulce Poh1 předchůdce chybí částka odečtené daňové zálohy DZP1 v měně faktury, kterou u dokladu v EUR nelze dopočítat z částky v Kč; zůstává nulová, doplňte ji na kartě dokladu." "Evidence přijatých faktur, doklad 2510013: tabulce Zav1 předchůdce chybí částka odečtené daňové zálohy DZV3 v měně faktury, kterou u dokladu v EUR nelze dopočítat z částky v Kč; zůstává nulová." "Evidence vydaných faktur: tabulce Poh1 předchůdce chybí pole měny, kurzu a částek v měnách odečtených daňových záloh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# Each drawing is in the advance's crowns at the rate 1. The second takes what its invoice deducted in euros.
expect table poh1dz dokladfa dokladdz mena kurz castka kc fmena fcastka zaklad2 zaklad2c dan2 dan2c
  25100006 DZP1 CZK 1 605.00 605.00 EUR  0.00 500.00  0.00 105.00 0.00
  25100007 DZP2 CZK 1 605.00 605.00 EUR 24.20 500.00 20.00 105.00 4.20
expect table zav1dz dokladfa dokladdz mena kurz castka kc fcastka zaklad2c dan2c
  2510013 DZV3 CZK 1 605.00 605.00 0.00 0.00 0.00

# The invoice whose deduction has no amount in euros shows it on its page of advances, where it is typed.
open Poh1
find 25100006
page "Zálohy"
screenshot predecessor-deduction-of-invoice-in-euros
