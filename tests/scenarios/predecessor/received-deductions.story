# A received invoice of the predecessor deducts at most one tax advance of its supplier, named in its header or naming
# the invoice itself. Kolt keeps each such deduction as a drawing of the invoice: linked to the tax advance that came
# over where the advance allows that much to be drawn, without a link where the predecessor knows no such advance of
# received ones, and none at all where the advance cannot cover it. Each drawing is in crowns at the rate 1.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak0 ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpDokl CerpKc Ex
  DZV1 FP 01.11.2025 V 27082440 "Gama s.r.o." 2601 0 1000 210 1210 02.11.2025 15.11.2025 2510011 0 DZ
  DZV2 FP 01.11.2025 V 27082440 "Gama s.r.o." 2602 0 826.45 173.55 1000 03.11.2025 15.11.2025 "" 605 DZ
  DZV3 FP 01.11.2025 V 27082440 "Gama s.r.o." 2603 0 3305.79 694.21 4000 04.11.2025 15.11.2025 2599999 0 DZ
  DZV4 FP 01.11.2025 V 27082440 "Gama s.r.o." 2604 0 2066.12 433.88 2500 05.11.2025 15.11.2025 2510014 2500 DZ
  DZP5 FV1 01.11.2025 P 27082440 "Gama s.r.o." 2605 0 200 42 242 06.11.2025 15.11.2025 "" 0 DZ
  DZV6 FP 01.12.2024 V 27082440 "Gama s.r.o." 2606 1210 0 0 1210 07.12.2024 15.12.2024 2510017 1210 DZ
  DZV7 FP 01.11.2025 V 27082440 "Gama s.r.o." 2607 0 413.22 86.78 500 08.11.2025 15.11.2025 "" -100 DZ
  DZV8 FP 01.11.2025 V 27082440 "Gama s.r.o." 2608 0 1652.89 347.11 2000 09.11.2025 15.11.2025 2510020 1000 DZ
# Each received invoice deducts what its advance columns say; none is paid.
#   2510011 names DZV1, which names it back without an amount drawn: linked, as 1210 is within the advance's 1210.
#   2510012 names DZV2, which names no invoice but has 605 drawn: linked, as the invoice deducts exactly 605.
#   2510013 names DZV3, which names another invoice without an amount drawn: 5000 is over the advance's 4000.
#   2510014 names none; DZV4 names it with 2500 drawn, and 3000 is not that.
#   2510015 names DZP5, an advance of issued invoices, and no received advance names it: drawn without a link.
#   2510016 deducts nothing and 2510019 a negative amount.
#   2510017 names none; DZV6 names it with 1210 drawn, exactly what the invoice deducts, at the zero rate.
#   2510018 names DZV7, whose amount drawn is negative.
#   2510020 names DZV8, which names it with 1000 drawn: linked, as 800 is within that.
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Mena Kurz Castka Kcs ZaplKcs Zaklad0 Zaklad23 Dan23 CelkZak0 CelkZak22 CelkDan22 ZaloKc ZaloZak0 ZaloZak5 ZaloZak22 ZaloDan5 ZaloDan22 DokladDz Denik
  2510011 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510011 "Hřebíky"  CZK 1 1210 1210 0 0 2000 420 0 1000 210 1210 0 0 1000 0 210 DZV1 0
  2510012 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510012 "Šrouby"   CZK 1 605 605 0 0 1000 210 0 500 105 605 0 0 500 0 105 DZV2 0
  2510013 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510013 "Vruty"    CZK 1 1050 1050 0 0 5000 1050 0 867.77 182.23 5000 0 0 4132.23 0 867.77 DZV3 0
  2510014 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510014 "Kolíky"   CZK 1 630 630 0 0 3000 630 0 520.66 109.34 3000 0 0 2479.34 0 520.66 "" 0
  2510015 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510015 "Podložky" CZK 1 968 968 0 0 1000 210 0 800 168 242 0 0 200 0 42 DZP5 0
  2510016 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510016 "Matice"   CZK 1 1210 1210 0 0 1000 210 0 1000 210 0 0 0 0 0 0 "" 0
  2510017 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510017 "Nýty"     CZK 1 790 790 0 2000 0 0 790 0 0 1210 1210 0 0 0 0 "" 0
  2510018 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510018 "Hmoždinky" CZK 1 710 710 0 0 1000 210 0 586.78 123.22 500 0 0 413.22 0 86.78 DZV7 0
  2510019 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510019 "Skoby"    CZK 1 1310 1310 0 0 1000 210 0 1000 210 -100 0 0 0 0 0 DZV1 0
  2510020 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510020 "Háky"     CZK 1 410 410 0 0 1000 210 0 338.84 71.16 800 0 0 661.16 0 138.84 DZV8 0
# An issued invoice that names a received advance is matched among the issued ones only.
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik ZaloKc ZaloZak22 ZaloDan22 DokladDz
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1 0 0 0 ""
  25100005 FV1 30.11.2025 14.12.2025 27082440 "Gama s.r.o." 25100005 "Prodej prken" "" 605 0 "" "" 1000 210 500 105 0 "" 0 605 500 105 DZV2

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

# A linked drawing takes the advance's number, id, variable symbol, day of payment and type; an unlinked one none of
# them. Both take the invoice's deducted bases and taxes and its total, in crowns at the rate 1 and the same in the
# invoice's currency.
expect table zav1dz dokladfa dokladdz id_danzal variabil zaplaceno ex zakladosv zaklad0 zaklad1 zaklad2 dan1 dan2 kc mena kurz castka fcastka zaklad0c zaklad2c dan2c
  2510011 DZV1 1 2601 02.11.2025 DZ 0.00    0.00   0.00 1000.00  0.00 210.00 1210.00 CZK 1 1210.00 1210.00    0.00 1000.00 210.00
  2510012 DZV2 2 2602 03.11.2025 DZ 0.00    0.00   0.00  500.00  0.00 105.00  605.00 CZK 1  605.00  605.00    0.00  500.00 105.00
  2510015 ""   0 ""   ""         "" 0.00    0.00   0.00  200.00  0.00  42.00  242.00 CZK 1  242.00  242.00    0.00  200.00  42.00
  2510017 DZV6 6 2606 07.12.2024 DZ 0.00 1210.00   0.00    0.00  0.00   0.00 1210.00 CZK 1 1210.00 1210.00 1210.00    0.00   0.00
  2510020 DZV8 8 2608 09.11.2025 DZ 0.00    0.00   0.00  661.16  0.00 138.84  800.00 CZK 1  800.00  800.00    0.00  661.16 138.84
expect table poh1dz dokladfa dokladdz id_danzal kc mena kurz castka fcastka zaklad2c dan2c
  25100005 "" 0 605.00 CZK 1 605.00 605.00 500.00 105.00
# Each invoice keeps what its deduction took of each rate and the base after it, as the predecessor gives them, and
# the VAT after the deduction; also where the advance could not cover the deduction and no drawing was made.
expect table zav1 doklad=2510012 zaloha22 zaldan22 zakzal22 dan22
  500.00 105.00 500.00 105.00
expect table zav1 doklad=2510013 zaloha22 zaldan22 zakzal22 dan22
  4132.23 867.77 867.77 182.23
# The table keeps no sum of the deductions and no total before them: both are computed, for either direction.
expect table zav1 doklad=2510012 kcs zalohakcs zakladkcs zalohacast zakladcast
  605.00 605.00 1210.00 605.00 1210.00
expect table poh1 doklad=25100005 kcs zalohakcs zakladkcs
  605.00 605.00 1210.00

# The received invoice's window lists its drawings read-only.
open Zav1
find 2510012
page "Zálohy"
expect list "Doklad" "Var.symbol" "Částka Kč"
  DZV2 2602 "605,00"
screenshot predecessor-received-deduction

# A run that cleans as at the year's closing leaves behind the advance of the year before that was drawn whole, so
# the invoice that drew it gets no drawing, not even one without a link.
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
tick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table danzal doklad=DZV6 doklad
expect table zav1dz dokladfa dokladdz
  2510011 DZV1
  2510012 DZV2
  2510015 ""
  2510020 DZV8
