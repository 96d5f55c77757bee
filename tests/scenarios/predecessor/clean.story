# Taken over as after a year-end closing, a company keeps only what is still open: unpaid invoices, invoices of an
# open job, credit notes not yet credited and open jobs; the journal and the money documents stay behind, and the
# balances of the accounts, the cash desk and the bank account become their opening balances.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Icoodb Nazodb Variabil Zakazka Kcs ZaplKcs Zbyva ZbyvaC Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 dobropis dobrdat Denik
  25100001 FV1 15.11.2025 45274649 "Beta a.s."   25100001 Z001 1210    1210    0    0 20.11.2025 POK250001 1000  210  1000  210 ne "" 1
  25100002 FV1 16.11.2025 45274649 "Beta a.s."   25100002 ""   1000  999.50 0.50 0.50 21.11.2025 B1      1000    0  1000    0 ne "" 0
  25100003 FV1 17.11.2025 27082440 "Gama s.r.o." 25100003 ""   2420       0 2420 2420 ""         ""      2000  420  2000  420 ne "" 0
  25100004 FV1 18.11.2025 27082440 "Gama s.r.o." 25100004 Z002  605     605    0    0 25.11.2025 B2       500  105   500  105 ne "" 0
  25100005 FV1 19.11.2025 45274649 "Beta a.s."   25100005 ""   -121    -121    0    0 26.11.2025 B3      -100  -21  -100  -21 ano "" 0
  25100006 FV1 20.11.2025 45274649 "Beta a.s."   25100006 ""   -242    -242    0    0 27.11.2025 B4      -200  -42  -200  -42 ano 30.11.2025 0
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur
  Doklad Nazev Pocet Cena Kcs Dan
  25100001 "Prkna smrková"  10  60  600 21
  25100003 "Trámy"          20 100 2000 21
# Advance invoices: unpaid, paid without a final invoice, paid and settled, and cancelled.
given predecessor-file $TMP/PEL/DATA/POH3.DBF Poh3
  Doklad Druh Datum Icoodb Nazodb Variabil Kcs ZaplKcs KonecnaFa Zrusena
  25300001 ZV 01.11.2025 45274649 "Beta a.s."   25300001 5000    0 ""       ne
  25300002 ZV 02.11.2025 45274649 "Beta a.s."   25300002 3000 3000 ""       ne
  25300003 ZV 03.11.2025 27082440 "Gama s.r.o." 25300003 2000 2000 25100004 ne
  25300004 ZV 04.11.2025 27082440 "Gama s.r.o." 25300004 1000    0 ""       ano
given predecessor-file $TMP/PEL/DATA/FAKTU3.DBF Faktu3
  Doklad
# A vehicle, the journeys of the year, and the incoming mail, dealt with and not.
given predecessor-file $TMP/PEL/DATA/CES2.DBF Ces2
  Klic Nazev Plat_dan PocStav Ujeto_slu Ujeto_sou Stav
  1AB2345 "Dodávka" čtvrtletní 100 20 5 125
given predecessor-file $TMP/PEL/DATA/CES1.DBF Ces1
  Datum Jmeno Spz Misto Km
  12.11.2025 "Novák Jan" 1AB2345 Praha 70
given predecessor-file $TMP/PEL/DATA/POSTA1.DBF Posta1
  Datum Nazev Jmeno Vyrizeno
  03.12.2025 "Beta a.s." "Malá Eva" ""
  04.12.2025 "Gama s.r.o." "Malá Eva" 05.12.2025
# An open job with costs of every kind, and a finished one.
given predecessor-file $TMP/PEL/DATA/MONT1.DBF Mont1
  Zakazka Popis IcoZak Jmeno Datum Splneno Material Material22 Vykon ExtFakt ExtNak
  Z001 "Pergola na zahradu" 45274649 "Novák Jan Ing." 01.10.2025 "" 100 30 50 20 10
  Z002 "Plot u skladu" 27082440 Dvořák 01.09.2025 30.10.2025 40 0 20 0 0
# The euros of the cash desk and an off-balance account, with the year's movements.
given predecessor-file $TMP/PEL/DATA/KURZY.DBF Kurzy
  Klic Nazev Mnozstvi Devizy PocStav Prijem Vydej Stav PocStavKc PrijemKc VydejKc StavKc RocZuctKc
  EUR Euro 1 24.5 100 50 20 130 2450 1250 500 3200 10
given predecessor-file $TMP/PEL/DATA/UCT6.DBF Uct6
  Ucet Nazev MDpoc Dpoc Kcs KcsD
  752000 "Přijaté záruky" 0 500 0 100
# The accounts with the turnovers of the year and of its last period, which the previous year's sides sum too.
given predecessor-file $TMP/PEL/DATA/UCT1.DBF Uct1
  Klic MdPoc DPoc MdRok DRok MdObd DObd
  211000 1000 0 1110 0 100 0
  221000 10000 0 0 500 0 0
  311000 0 0 1210 1210 0 0
  321000 0 0 500 500 0 0
  331000 0 0 0 2000 0 0
  343000 0 0 0 210 0 0
  379000 0 0 0 300 0 0
  411000 0 11000 0 0 0 0
  504000 0 0 400 0 100 0
  518000 0 0 300 0 0 0
  521000 0 0 2000 0 0 0
  604000 0 0 0 900 0 100
# Without its depreciation groups the predecessor leaves the company's own.
spoil file $TMP/PEL/DATA/ZAPSKU.DBF away

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
# The flag that Lantra, chosen at first, ticked stays ticked for Pelmar, and free.
expect enabled "vyčistit soubory jako při roční závěrce"
expect "vyčistit soubory jako při roční závěrce" ano
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMAR

# The new year follows the predecessor's, and every register starts in its first period.
expect setting cVrkRok 2026
expect setting cVrkObdobi 01
expect setting cVrkObdPoh 01
expect setting cVrkObdMzdy 01
open cfg_uct
expect "Zpracovávaný rok" 2026
expect "Pokladna" "01 Leden"
press Storno

# Of the invoices, the unpaid one, the paid one of an open job and the credit note without a credit date; all of a
# closed period and none posted. The invoice without rows is one of its VAT breakdown alone.
expect table poh1 doklad typfa kcs zaplkcs zaplaceno stara starde id_denik
  25100001  1 1210.00 1210.00 ano ano ne 0
  25100003  1 2420.00    0.00 ne  ano ne 0
  25100005 14 -121.00 -121.00 ano ano ne 0
expect table poh1p zapldoklad zaplkcs
  POK250001  1210.00
  B3       -121.00
expect table poh1r nazev kcs
  "Prkna smrková"  600.00
  "Trámy"         2000.00
# The register shows what remains of each, as the predecessor kept it.
open Poh1
page "Přehled"
expect list "Č.faktury" "Částka Kč" "Zbývá Kč"
  25100001 "1 210,00"     0,00
  25100003 "2 420,00" "2 420,00"
  25100005  -121,00       0,00

# The advance invoices not cancelled and still to be paid or to be settled by a final invoice.
expect table poh3 doklad stara
  25300001 ano
  25300002 ano

# The vehicle with its odometer carried forward, no journeys, and the mail not yet dealt with.
expect table ces2 spz plat_dan pocstav ujeto_slu ujeto_sou stav
  1AB2345 2 125.0 0.0 0.0 125.0
expect table ces1 spz
expect table posta1 nazev prijmeni jmeno vyrizeno
  "Beta a.s." Malá Eva ""

# Only the open job, all of whose totals become those brought forward, its customer named by his card; its cost
# total is theirs.
expect table zak1 zakazka splneno zakaznik xmaterial xmateria22 xvykony xvykony22 xextfakt xextnak celkem zus
  Z001 "" "Beta a.s." 100.00 30.00 50.00 0.00 20.00 10.00 210.00 210.00
expect table zak1 zakazka material material22 vykony vykony22 extfakt extnak
  Z001 0.00 0.00 0.00 0.00 0.00 0.00
# The cash in euros and the off-balance account open the new year with what the old one ended with; the crown is
# added to the list.
expect table kurzy mena pocstav prijem vydej stav pocstavkc prijemkc vydejkc roczuctkc stavkc
  EUR 130.00 0.00 0.00 130.00 3210.00 0.00 0.00 0.00 3210.00
  CZK   0.00 0.00 0.00   0.00    0.00 0.00 0.00 0.00    0.00
expect table uct6 ucet mdpoc dpoc kcs kcsd zustatek
  752000 0.00 600.00 0.00 0.00 -600.00
expect table majsku skupina=2 nazev zpvypoctu
  "Rovnoměrné odpisy, skupina 2 (5 let)" 1

# No journal, no general documents, no cash documents, no bank entries; balances carried into the opening.
expect table uct2 doklad
expect table uct5 doklad
expect table poklad doklad
expect table banka doklad
expect table zav1 doklad
expect table pokladny uct pocstav prijem vydej stav
  C 2210.00 0.00 0.00 2210.00
expect table banucty uct pocstav prijem vydej stav
  B 9500.00 0.00 0.00 9500.00
# The ledger is opened by opening balances: last year's sides, the last period's turnovers included, go to the
# previous year, and to the opening too, but for the accounts of costs and revenues. The year has no turnovers yet.
expect setting nVrkZpusobOte 2
expect table uct1 ucet mdmin dmin mdpoc dpoc
  211000  2210.00  0.00  2210.00  0.00
  221000  10000.00  500.00  10000.00  500.00
  311000  1210.00  1210.00  1210.00  1210.00
  321000  500.00  500.00  500.00  500.00
  331000  0.00  2000.00  0.00  2000.00
  343000  0.00  210.00  0.00  210.00
  379000  0.00  300.00  0.00  300.00
  411000  0.00  11000.00  0.00  11000.00
  504000  500.00  0.00  0.00  0.00
  518000  300.00  0.00  0.00  0.00
  521000  2000.00  0.00  0.00  0.00
  604000  0.00  1000.00  0.00  0.00
# Assets come whole.
expect table maj1 invent zustatk
  0001 600.00

# A Lantra company in full bookkeeping is always taken over so: the wizard ticks the flag and does not let it go.
open prevod
choose "LANTRA 9.24"
expect "vyčistit soubory jako při roční závěrce" ano
expect disabled "vyčistit soubory jako při roční závěrce"
choose "PELMAR 9.24"
expect "vyčistit soubory jako při roční závěrce" ano
expect enabled "vyčistit soubory jako při roční závěrce"
choose "LANTRA 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému LANTRA 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Cenová skupina nemůže být prázdná! Firem bez ní"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra LANTRA
# Lantra keeps no ledger for full bookkeeping: the chart, the accounts and the document kinds stay the company's.
expect table uct1 ucet mdpoc
  211000  2210.00
  221000 10000.00
  311000  1210.00
  321000   500.00
  331000     0.00
  343000     0.00
  379000     0.00
  411000     0.00
  504000     0.00
  518000     0.00
  521000     0.00
  604000     0.00
expect table poh1 doklad
  25100001
  25100003
  25100005
