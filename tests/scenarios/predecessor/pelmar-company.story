# A company kept in Pelmar comes over whole: its partners, jobs, ledger, invoices, cash, bank and assets, each
# document linked to the journal entry that the predecessor posted it by.
include pelmar-company.steps

# What the company held before goes, the rows and accounts that hang on it included.
given cisico ico=49240901 nazev="Stará firma s.r.o."
given cisicobu ucet=19-2000145399/0800 hlavni=ano
given poh4 ico=49240901 variabil=77
given poh4k datum=1.4.2026 splatka=100
given poh4s datum=1.4.2026 splatka=100
given zav4 ico=49240901 variabil=78
given zav4k datum=1.4.2026 splatka=200
given zav4s datum=1.4.2026 splatka=200
given zav1 doklad=2690001 icodod=49240901 kcs=100
given zav1r nazev="Starý řádek" kcrad=100
given uct5 doklad=X1 kcs=50
given uct5r kcs=50
given mzd6 doklad=M-01/2026 kcs=900
given mzd6r zakazka=Z9 kcs=900
# Depreciation groups whose method follows from the first letter of their code.
given predecessor-file $TMP/PEL/DATA/ZAPSKU.DBF ZapSku
  Klic Nazev Doba
  2 "Odpisová skupina 2" 5
  L3 "Rovnoměrně" 10
  r1 "Zrychleně" 3
  N60 "Nehmotný" 60
# Other receivables and payables, one paid in cash; an advance invoice with its row and one without; a customs
# declaration whose VAT the predecessor claimed on the day of the supply.
given predecessor-file $TMP/PEL/DATA/POH2.DBF Poh2
  Doklad Druh Datum Ico Kdo Predmet Kcs ZaplKcs Zaplaceno ZaplDok DruDod
  25400001 "" 01.12.2025 45274649 "Beta a.s." "Smluvní pokuta" 200 100 05.12.2025 HOT1 0308
given predecessor-file $TMP/PEL/DATA/ZAV2.DBF Zav2
  Doklad Druh Datum Kdo Predmet Kcs ZaplKcs
  OZ2501 "" 02.12.2025 "Pronajímatel" "Nájem" 300 0
given predecessor-file $TMP/PEL/DATA/POH3.DBF Poh3
  Doklad Druh Datum Icoodb Nazodb Variabil Kcs ZaplKcs KonecnaFa Zrusena
  25300001 FV1 01.12.2025 45274649 "Beta a.s."   25300001 1210   0 "" ne
  25300002 FV1 02.12.2025 27082440 "Gama s.r.o." 25300002  605 605 "" ne
given predecessor-file $TMP/PEL/DATA/FAKTU3.DBF Faktu3
  Doklad Text Pocet Cena Kcs Dan
  25300001 "Záloha na pergolu" 1 1000 1000 21
given predecessor-file $TMP/PEL/DATA/JCD.DBF Jcd
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Icocel Nazcel Kcs ZaplKcs Zaklad23 Dan23
  JSD2501 FP 03.12.2025 03.12.2025 01.12.2025 27082440 "Gama s.r.o." 27082440 "Gama s.r.o." 210 0 1000 210
# The exchange-rate list, whose crown is written in small letters, with euros in the cash desk; an off-balance account.
given kurzyr datum=1.1.2026 devizy=25
given predecessor-file $TMP/PEL/DATA/KURZY.DBF Kurzy
  Klic Nazev Mnozstvi Devizy Vnakup Vprodej PocStav Stav PocStavKc StavKc
  czk Koruna 0 0 0 0 0 0 0 0
  EUR Euro 1 24.5 24 25 100 100 2450 2450
given predecessor-file $TMP/PEL/DATA/UCT6.DBF Uct6
  Ucet Nazev MDpoc Dpoc Kcs KcsD
  751000 "Najatý majetek" 1000 0 200 50

open prevod
expect window "Načtení dat"
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace"
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS
expect setting dVrkZahaj 10.3.2026

# Partners: the type of firm from the name, and one main bank account each, also without an account number.
expect table cisico ico nazev typfy skupina poslstyk
  45274649 "Beta a.s."   a.s.   OST 10.03.2026
  27082440 "Gama s.r.o." s.r.o. OST 10.03.2026
expect table cisicobu ucet hlavni
  2000145399/0800 ano
  ""           ano
expect table cisicok kontakt
expect table poh4 variabil
expect table poh4k splatka
expect table poh4s splatka
expect table zav4 variabil
expect table zav4k splatka
expect table zav4s splatka
expect table zav1r nazev
expect table uct5r kcs
expect table mzd6r kcs

# Small registers: the payment forms that go to payment orders, with the transfer order added; the one warehouse;
# the units and the head office that the predecessor has not.
expect table cisuhr foruhr doprikazu
  Hotově            ne
  Příkazem          ano
  "Převodní příkaz" ano
expect table cisskl sklad nazev
  001 "Sklad řeziva"
expect setting lVrkSklJedin 1
expect table cismj mer_jed
  ks
  kg
  litr
expect table cispobo pobocka nazev
  0 Centrála

# Jobs: the worker's name split into surname, first name and title; the customer's name from his card; the cost
# total and the balance that the job's amounts make.
expect table zak1 zakazka ico zakaznik prijmeni jmeno titul splneno material vykony celkem zus
  Z001 45274649 "Beta a.s."   Novák   Jan Ing. ""         100.00 50.00 150.00 150.00
  Z002 27082440 "Gama s.r.o." Dvořák  ""  ""   30.10.2025  40.00 20.00  60.00  60.00

# The invoice opens with its rows, its one payment and its journal entry, into which the VAT entry that the predecessor
# kept apart under the number with an asterisk was folded.
open Poh1
page "Přehled"
row 1
page "Faktura"
expect "Odběratel" 45274649
expect "Zakázka" Z001
page "Řádky"
expect list "Název" "Kč bez DPH" "DPH"
  "Prkna smrková" 600,00 21
  "Hranoly"       400,00 21
page "Platby"
expect list "Způsob" "Doklad" "Zaplaceno Kč"
  Pokladna POK250001 "1 210,00"
page "Zaúčtování"
expect list "Má dáti" "Dal" "Kč"
  311000 604000 "1 000,00"
  311000 343000   "210,00"
expect table poh1 doklad typfa ex zaklad22 dan22 zakzal22 kcs zaplkcs zaplaceno stara starde mena kurz
  25100001 1 D1 1000.00 210.00 1000.00 1210.00 1210.00 ano ne ne CZK 1.000
expect table poh1r nazev sleva dan
  "Prkna smrková" 0.00 21
  "Hranoly"       0.00 21
expect table poh1p zapldoklad zaplzpusob zaplkcs
  POK250001 Pokladna 1210.00

# The received invoice keeps its note and is told by its line in the predecessor's table. A VAT payer's documents
# without a VAT type of their own are tax documents.
expect table zav1 doklad kcs zaplkcs zaplaceno poznamka mena kurz
  2510001 500.00 500.00 ano "Dodávka na sklad\nČ. řádku v Pelmar/Lantra 1" CZK 1.000
expect table zav1 doklad ex zaklad0 zakladosv
  2510001 D1 0.00 0.00

# Other debts pay by a transfer order where they have a constant symbol; advance invoices are on the warehouse and of
# the type of a breakdown where they have no rows; a customs declaration claims its VAT on the supply's day.
expect table poh2 doklad foruhr konstsym zaplaceno
  25400001 "Převodní příkaz" 0308 ne
expect table poh2p zaplzpusob zapldoklad zaplkcs
  Pokladna HOT1 100.00
expect table zav2 doklad foruhr zaplaceno
  OZ2501 "" ne
expect table poh3 doklad typfa ex sklad zaplaceno mena kurz
  25300001 1 D1 001 ne  CZK 1.000
  25300002 6 D1 001 ano CZK 1.000
expect table poh3r nazev dan kcs
  "Záloha na pergolu" 21 1000.00
expect table zav_jcd doklad uplat zaklad22 dan22 zaplaceno
  JSD2501 01.12.2025 1000.00 210.00 ne

# The crown of the exchange-rate list is the home currency at the rate 1; the rates' history goes with the old list.
expect table kurzy mena nazev mnozstvi devizy vnakup vprodej pocstav stav stavkc
  czk "Česká republika" 1  1.000  1.000  1.000   0.00   0.00    0.00
  EUR Euro              1 24.500 24.000 25.000 100.00 100.00 2450.00
expect table kurzyr datum
expect table uct6 ucet mdpoc dpoc kcs kcsd zustatek
  751000 1000.00 0.00 200.00 50.00 1150.00

# The cash document and the bank entry, each with its one row, paired with what they paid.
open Poklad
page "Přehled"
row 1
page "Zaúčtování"
expect list "Má dáti" "Dal" "Kč"
  211000 311000 "1 210,00"
# The payment of the invoice carries no VAT of its own: its amount stands outside any rate, as the window gives it.
expect table poklad doklad uct ex zakladosv zaklad0 sparovano spardoklad stara uplat
  POK250001 C OS 0.00 1210.00 ano 25100001 ne 20.11.2025
expect table pokladr poznamka kcs
  "Úhrada faktury" 1210.00
expect table pokladny uct nazev pocstav prijem vydej stav
  C "Hlavní pokladna" 1000.00 1210.00 0.00 2210.00
expect setting cVrkZakPoklad C
open Banka
page "Přehled"
row 1
page "Zaúčtování"
expect list "Má dáti" "Dal" "Kč"
  321000 221000 "500,00"
expect table banka doklad uct mena castka devizovy sparovano spardoklad
  1 B CZK 500.00 ne ano 2510001
expect table bankar kcs
  500.00
expect table banucty uct pocstav prijem vydej stav
  B 10000.00 0.00 500.00 9500.00

# The journal: each entry is labelled with the register whose document it posts and takes that document's number; an
# entry that no register claims becomes a general accounting document, or a monthly payroll closing when its number
# says so.
expect table uct2 druh doklad zdroj kcs schvaleno
  FV1 25100001 "Vydané faktury"           1210.00 ano
  PP  POK250001  "Pokladní deník"           1210.00 ano
  FP  2510001  "Přijaté faktury"           500.00 ano
  BV  1        "Bankovní výpisy"           500.00 ano
  INT 12       "Všeobecné účetní doklady"  300.00 ano
  INT M-11/2025 "Měsíční závěrka mezd"    2000.00 ano
expect table uct5 druh doklad pv kdo zaklad0 obsah
  INT 12 N "" 300.00 "Nájem prosinec"
expect table mzd6 doklad mesic rok datzaver kcs obsah
  M-11/2025 11 2025 30.11.2025 2000.00 "Mzdy listopad"
# The turnovers are those of the journal, by the month of each entry; the opening balances are the predecessor's.
expect table uct1 ucet mdpoc dpoc md11 d11 md12 d12 mdkon dkon
  211000  1000.00     0.00 1210.00    0.00    0.00   0.00 1210.00    0.00
  221000 10000.00     0.00    0.00  500.00    0.00   0.00    0.00  500.00
  311000     0.00     0.00 1210.00 1210.00    0.00   0.00 1210.00 1210.00
  321000     0.00     0.00  500.00  500.00    0.00   0.00  500.00  500.00
  331000     0.00     0.00    0.00 2000.00    0.00   0.00    0.00 2000.00
  343000     0.00     0.00    0.00  210.00    0.00   0.00    0.00  210.00
  379000     0.00     0.00    0.00    0.00    0.00 300.00    0.00  300.00
  411000     0.00 11000.00    0.00    0.00    0.00   0.00    0.00    0.00
  504000     0.00     0.00  500.00    0.00    0.00   0.00  500.00    0.00
  518000     0.00     0.00    0.00    0.00  300.00   0.00  300.00    0.00
  521000     0.00     0.00 2000.00    0.00    0.00   0.00 2000.00    0.00
  604000     0.00     0.00    0.00 1000.00    0.00   0.00    0.00 1000.00

# The asset: its residual value, the years since its appreciation, one depreciation line at the end of the year before
# the processed one and one line of its appreciation.
open Maj1
page "Přehled"
row 1
page "Karta"
expect "Zůstatková cena" "600,00"
expect table maj1 invent porizov ucporizov opravky zustatk uczustatk zhod_kcs zhod_dat odpislet
  0001 900.00 900.00 400.00 600.00 600.00 100.00 15.06.2024 1
expect table maj1r datum obdobi doklad odpis uctodpis
  31.12.2024 12/2024 Převod 400.00 400.00
expect table maj1z datum doklad kcs
  15.06.2024 Převod 100.00
expect table majsku skupina doba zpvypoctu
  2   5 3
  L3 10 1
  r1  3 2
  N60 60 4

# The number series come from the program's own, and a take-over without cleaning leaves every counter empty; the
# document kinds are the predecessor's, on their series, followed by the program's own that the last upgrade added.
expect table cisrady citac!="" cisrada citac
expect table cisdokl prihrano=ne druh cisrada dan22md dan22d prihrano
  FV1 FV1 311000 343000 ne
  FP  FPR 343000 321000 ne
  PP  POK ""     ""     ne
  BV  ""  ""     ""     ne
  INT ""  ""     ""     ne
open Poh1
screenshot predecessor-pelmar-invoice
