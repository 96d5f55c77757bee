# Where the predecessor's received invoices have the older layout without currencies, each drawing of a tax advance is
# in crowns at the rate 1, the same in the advance's currency and in the invoice's, and each invoice sums its drawings
# into its total of deducted advances and its total before them. A received invoice of the older foreign register that
# deducted an advance comes over with a drawing of it at the zero rate in both currencies, which names no tax advance.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpDokl CerpKc Ex
  DZV1 FP 01.11.2025 V 27082440 "Gama s.r.o." 2601 500 105 605 02.11.2025 15.11.2025 2510021 605 DZ
# 2510021 deducts DZV1 at the basic rate; 2510022 deducts at the zero and the reduced rate an advance that the
# predecessor does not know; 2510023 deducts nothing. The predecessor gives each one's VAT after the deduction.
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1 without Mena
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaklad0 Zaklad5 Dan5 Zaklad23 Dan23 CelkZak0 CelkZak5 CelkDan5 CelkZak22 CelkDan22 ZaloKc ZaloZak0 ZaloZak5 ZaloDan5 ZaloZak22 ZaloDan22 DokladDz Denik
  2510021 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510021 "Hřebíky" 605  0 0   0    0    1000 210 0   0   0  500 105 605 0   0   0  500 105 DZV1 0
  2510022 FP 23.11.2025 23.11.2025 21.11.2025 27082440 "Gama s.r.o." 2510022 "Šrouby"  1096 0 300 1000 120 0    0   200 800 96 0   0   324 100 200 24 0   0   ""   0
  2510023 FP 24.11.2025 24.11.2025 22.11.2025 27082440 "Gama s.r.o." 2510023 "Vruty"   1210 0 0   0    0    1000 210 0   0   0  1000 210 0 0   0   0  0   0   ""   0
# Two invoices of the older foreign register: the first deducted 100 EUR of advances, the second nothing.
given predecessor-file $TMP/PEL/DATA/ZAV1_Z.DBF Zav1_z
  Doklad Druh Datum Dosla Vystavena Uskut Icodod Nazdod Variabil Predmet Mena Kurz Castka Kcs ZakladCast ZakladKcs ZalohaCast ZalohaKcs ZaplCastka ZaplKcs Odna Denik
  2520001 FP 25.11.2025 25.11.2025 24.11.2025 24.11.2025 27082440 "Gama s.r.o." 2520001 "Dovoz pil" EUR 25 300 7500 400 10000 100 2500 0 0 ne 0
  2520002 FP 26.11.2025 26.11.2025 25.11.2025 25.11.2025 27082440 "Gama s.r.o." 2520002 "Dovoz nožů" EUR 25 40 1000 40 1000 0 0 0 0 ano 0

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
  "Upravuji Přijaté faktury..." 100

# The drawings of the domestic invoices in crowns at the rate 1; the foreign invoice's drawing at the zero rate, in
# crowns and in euros, without the advance's currency, rate and amount.
expect table zav1dz dokladfa dokladdz mena kurz castka fcastka zaklad0 zaklad0c zaklad1 zaklad1c dan1 dan1c zaklad2 zaklad2c dan2 dan2c kc
  2510021 DZV1 CZK 1 605.00 605.00    0.00   0.00   0.00   0.00  0.00  0.00 500.00 500.00 105.00 105.00  605.00
  2510022 ""   CZK 1 324.00 324.00  100.00 100.00 200.00 200.00 24.00 24.00   0.00   0.00   0.00   0.00  324.00
  ""      ""   ""  0   0.00 100.00 2500.00 100.00   0.00   0.00  0.00  0.00   0.00   0.00   0.00   0.00 2500.00
# The invoices sum their drawings; their totals before them add them back. The VAT stays as the predecessor gives it
# after the deduction.
expect table zav1 doklad mena kurz castka kcs zalohakcs zalohacast zakladkcs zakladcast dan5 dan5c dan22 dan22c oldverze
  2510021 CZK  1  605.00  605.00  605.00 605.00  1210.00 1210.00  0.00  0.00 105.00 105.00 ano
  2510022 CZK  1 1096.00 1096.00  324.00 324.00  1420.00 1420.00 96.00 96.00   0.00   0.00 ano
  2510023 CZK  1 1210.00 1210.00    0.00   0.00  1210.00 1210.00  0.00  0.00 210.00 210.00 ano
  2520001 EUR 25  300.00 7500.00 2500.00 100.00 10000.00  400.00  0.00  0.00   0.00   0.00 ano
  2520002 EUR 25   40.00 1000.00    0.00   0.00  1000.00   40.00  0.00  0.00   0.00   0.00 ano
expect table zav1 doklad ex narok zaklad0 zaklad0c
  2510021 D1  ""    0.00   0.00
  2510022 D1  ""  300.00 300.00
  2510023 D1  ""    0.00   0.00
  2520001 OS  0  10000.00 400.00
  2520002 ""  0   1000.00  40.00
expect table zav1_z doklad
# The invoices keep what each deduction took of each rate, and the bases after it; the VAT is the predecessor's.
expect table zav1 doklad zaloha0 zaloha0c zaloha5 zaloha5c zaldan5 zaldan5c zaloha22 zaloha22c zaldan22 zaldan22c zakzal0 zakzal5 zakzal22 zakzal22c
  2510021    0.00   0.00   0.00   0.00  0.00  0.00 500.00 500.00 105.00 105.00    0.00   0.00  500.00  500.00
  2510022  100.00 100.00 200.00 200.00 24.00 24.00   0.00   0.00   0.00   0.00  200.00 800.00    0.00    0.00
  2510023    0.00   0.00   0.00   0.00  0.00  0.00   0.00   0.00   0.00   0.00    0.00   0.00 1000.00 1000.00
  2520001 2500.00 100.00   0.00   0.00  0.00  0.00   0.00   0.00   0.00   0.00 7500.00   0.00    0.00    0.00
  2520002    0.00   0.00   0.00   0.00  0.00  0.00   0.00   0.00   0.00   0.00 1000.00   0.00    0.00    0.00

# The received invoices' window lists each one's drawings.
open Zav1
find 2510021
page "Zálohy"
expect list "Doklad" "Var.symbol" "Částka Kč"
  DZV1 2601 "605,00"
screenshot predecessor-old-layout-received-deduction
page "Přehled"
find 2520001
page "Zálohy"
expect list "Doklad" "Var.symbol" "Částka Kč"
  "" "" "2 500,00"
screenshot predecessor-merged-received-deduction

# Saved again in its window with a new subject, an invoice keeps what its deduction took and the bases after it; its
# base typed again is charged less the deduction, so its total stays what is left to pay. Posted on its save, it
# posts its whole base, its VAT and the deduction as a negative amount, on the kind's accounts for each; the
# predecessor's kind gives none for the base and the deduction, which the save says.
setting lVrkAutoZav ano
page "Přehled"
find 2510021
key F2
type "Předmět" "Hřebíky a vruty"
type "Základ základní" 1000
expect "Částka Kč" "605,00"
screenshot predecessor-received-deduction-card
key Ctrl+S
expect message "V zaúčtování dokladu 2510021 chybí účet. Doplňte jej."
expect table uct2r kcs=105 md d
  343000 321000
expect table uct2r md="" d="" kcs
  1000.00
  -500.00
expect table zav1 doklad=2510021 predmet kcs zaklad22 dan22 zalohakcs zaloha22 zaloha22c zaldan22 zakzal22 zakzal22c
  "Hřebíky a vruty" 605.00 1000.00 105.00 605.00 500.00 500.00 105.00 500.00 500.00
