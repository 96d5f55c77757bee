# Where the predecessor's invoices have the older layout without currencies, each deduction of a tax advance is in
# crowns at the rate 1, the same in the advance's currency and in the invoice's, whether it draws an advance that came
# over or one that the predecessor does not know; and the invoice sums its deductions. The current layout gives an
# invoice in crowns the same deductions.
include pelmar-company.steps
# The first invoice deducts an advance at the reduced rate that the predecessor keeps, the second one at the basic
# rate that it does not know; each invoice's total is what is left after its deduction.
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1 without Mena
  Doklad Druh Datum Vystavena Uskut Icoodb Nazodb Variabil Predmet Kcs ZaplKcs Zaklad5 Dan5 CelkZak5 CelkDan5 Zaklad23 Dan23 CelkZak22 CelkDan22 ZaloKc ZaloZak5 ZaloDan5 ZaloZak22 ZaloDan22 DokladDz Denik
  25100001 FV1 15.11.2025 15.11.2025 15.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" 1210 1210 0 0 0 0 1000 210 1000 210 0 0 0 0 0 "" 1
  25100002 FV1 30.11.2025 30.11.2025 30.11.2025 45274649 "Beta a.s." 25100002 "Prodej hranolů" 1120 0 2000 240 1000 120 0 0 0 0 1120 1000 120 0 0 DZ1 0
  25100003 FV1 30.11.2025 30.11.2025 30.11.2025 27082440 "Gama s.r.o." 25100003 "Prodej latí" 605 0 0 0 0 0 1000 210 500 105 605 0 0 500 105 "" 0
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak5 ZaloDan5 ZaloKc ZaloDat Splatnost CerpDokl CerpKc
  DZ1 FV1 01.11.2025 P 45274649 "Beta a.s." 2511 1000 120 1120 01.11.2025 15.11.2025 25100002 1120
  DZ2 FP 01.11.2025 V 27082440 "Gama s.r.o." 2512 500 105 605 01.11.2025 15.11.2025 "" 0
# A received invoice deducts a paid tax advance of its supplier the same way.
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1 without Mena
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaklad23 Dan23 ZaloKc ZaloZak22 ZaloDan22 DokladDz Denik
  2510002 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510002 "Hřebíky" 605 0 1000 210 605 500 105 DZ2 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect progress
  "Generuji čerpání daňových záloh..." 100
  "Upravuji Daňové zálohy pro Vydané faktury..." 100
  "Upravuji Vydané faktury..." 100
  "Upravuji Daňové zálohy pro Přijaté faktury..." 100
  "Upravuji Přijaté faktury..." 100

expect table poh1dz dokladfa dokladdz mena kurz castka fcastka zaklad1 zaklad1c dan1 dan1c zaklad2 zaklad2c dan2 dan2c kc
  25100002 DZ1 CZK 1 1120.00 1120.00 1000.00 1000.00 120.00 120.00   0.00   0.00   0.00   0.00 1120.00
  25100003 ""  CZK 1  605.00  605.00    0.00    0.00   0.00   0.00 500.00 500.00 105.00 105.00  605.00
# The invoice without a deduction has none; the others hold the sums of theirs, and their base before them.
expect table poh1 doklad zalohakcs zalohacast zaloha5 zaloha5c zaldan5 zaldan5c zaloha22 zaloha22c zaldan22 zaldan22c zakladkcs
  25100001    0.00    0.00    0.00    0.00   0.00   0.00   0.00   0.00   0.00   0.00 1210.00
  25100002 1120.00 1120.00 1000.00 1000.00 120.00 120.00   0.00   0.00   0.00   0.00 2240.00
  25100003  605.00  605.00    0.00    0.00   0.00   0.00 500.00 500.00 105.00 105.00 1210.00
expect table zav1dz dokladfa dokladdz mena kurz castka fcastka zaklad2 zaklad2c dan2 dan2c kc
  2510002 DZ2 CZK 1 605.00 605.00 500.00 500.00 105.00 105.00 605.00
expect table zav1 zalohakcs zalohacast zakladkcs
  605.00 605.00 1210.00
# The received invoice shows what it deducted, and nothing of it can be changed there.
open Zav1
page "Zálohy"
expect list "Doklad" "Var.symbol" "Částka Kč"
  DZ2 2512 "605,00"

# The current layout keeps the deductions as the predecessor has them, in crowns at the rate 1 as well.
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Vystavena Uskut Icoodb Nazodb Variabil Predmet Mena Kurz Castka Kcs ZaplKcs Zaklad5 Dan5 CelkZak5 CelkDan5 ZaloKc ZaloZak5 ZaloDan5 DokladDz Denik
  25100002 FV1 30.11.2025 30.11.2025 30.11.2025 45274649 "Beta a.s." 25100002 "Prodej hranolů" CZK 1 1120 1120 0 2000 240 1000 120 1120 1000 120 DZ1 0
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1dz dokladfa dokladdz mena kurz castka fcastka zaklad1 zaklad1c kc
  25100002 DZ1 CZK 1 1120.00 1120.00 1000.00 1000.00 1120.00
