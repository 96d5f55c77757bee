# A Pelmar company's stock cards come over with their selling prices, their stocktaking as the year's opening, and
# what they hold as one batch "Převod" received on the day of the take-over; a card is not repriced where its markup
# is the predecessor's 999.9. Cards that all lack a warehouse go to the first warehouse of the company, while cards of
# which some name one are left as they came.
include pelmar-company.steps
# Hranoly counted 5 at 10 Kč at the stocktaking and hold 7; Prkna hold nothing.
given predecessor-file $TMP/PEL/DATA/MAT1.DBF Mat1
  Material Nazev Sklad Mer_jed Prod_s Prod_bez Prirazka Pocet_inv Pocet_sk Cena_inv
  HR01 "Hranoly" "" ks 121 100 20 5 7 10
  PR01 "Prkna"   "" m  60.5 50 999.9 0 0 30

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
  "Načítám Skladové karty..."

expect table sklkarta oznaceni sklad cenapj1 cenapj1d neprecen stavpj pocet_inv pocet_poc cena_poc cena_inv
  HR01 001 100.00 121.00 ne 7.000 5.000 5.000 10.00 50.00
  PR01 001  50.00  60.50 ano 0.000 0.000 0.000 30.00 0.00
expect table skl1r material sarze pocet posl_pri posl_vyd
  HR01 Převod 7.000 10.03.2026 ""

# The cards show what came over, and the batch beside its card.
open SklKarta
page "Přehled"
expect list "Označení" "Sklad" "Stav"
  HR01 001 7,0000
  PR01 001 0,0000
row 1
page "Karta"
expect "Inventurní stav" 5,0000
expect "Počáteční stav" 5,0000
expect "Počáteční cena" 10,0000
expect "Inventura v Kč" 50,00
expect "Nepřeceňovat" ne
page "Šarže"
expect list "Šarže" "Množství" "Poslední příjem" "Poslední výdej"
  Převod 7,0000 10.03.2026 ""
screenshot predecessor-stock-card
page "Přehled"
row 2
page "Karta"
expect "Nepřeceňovat" ano

# Where one card names its warehouse, the other stays without one.
given predecessor-file $TMP/PEL/DATA/MAT1.DBF Mat1
  Material Nazev Sklad Mer_jed Prod_s Prod_bez Pocet_sk
  HR01 "Hranoly" 001 ks 121 100 7
  PR01 "Prkna"   ""  m  60.5 50 0
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table sklkarta oznaceni sklad
  HR01 001
  PR01 ""
expect table skl1r material sklad sarze pocet
  HR01 001 Převod 7.000
