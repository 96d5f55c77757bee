# Tables that a predecessor's folder may lack are read as empty, each on its own: no bank statements or set-offs stop
# the run, and stock issues come without the receipts beside them. Calculations and orders come over with their rows.
include pelmar-company.steps
spoil file $TMP/PEL/DATA/BANKA.DBF away
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet PocStav Prijem Vydej Stav
  B "Běžný účet" 123456789/0800 10000 0 0 10000
# Stock issues of a job, without the receipts and transfers.
given predecessor-file $TMP/PEL/DATA/MAT3.DBF Mat3
  Doklad Datum Zakazka IcoOdb NazOdb Sklad Material Nazev Pocet Kcs ProdKcs Denik
  V250001 05.12.2025 Z001 45274649 "Beta a.s." "" HR01 "Hranoly" 4 240 400 0
  V250001 05.12.2025 Z001 45274649 "Beta a.s." "" PR01 "Prkna" 10 360 600 0
# Two calculations, each priced from its own slots.
given predecessor-file $TMP/PEL/DATA/KALK1.DBF Kalk1
  Popis Mat1 MatNaz1 MatPoc1 MatKcs1 Vyk1 VykNaz1 VykPoc1 VykKcs1 Prirazka
  "Pergola" M1 "Prkna" 4 120 V1 "Montáž" 0 200 20
  "Plot"    "" ""      0   0 V1 "Montáž" 2 300 30
# An order whose first row is delivered and the others not, and one delivered whole.
given predecessor-file $TMP/PEL/DATA/OBJED.DBF Objed
  Doklad Datum Icoodb Nazodb Material Nazev Pocet Pocet_vyd
  O250001 01.12.2025 45274649 "Beta a.s." HR01 "Hranoly" 5 5
  O250001 01.12.2025 45274649 "Beta a.s." PR01 "Prkna"  10 4
  O250001 01.12.2025 45274649 "Beta a.s." LA01 "Latě"   20 0
  O250002 02.12.2025 27082440 "Gama s.r.o." HR01 "Hranoly" 2 2
  O250002 02.12.2025 27082440 "Gama s.r.o." PR01 "Prkna" 3 3

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table banka doklad
expect table zapoc1 doklad
expect table sklpoh doklad pv ico kcs
  V250001 V 45274649 600.00
expect table sklpohr pv
  V
  V

# Each calculation under a number of its own.
expect table zak2 doklad popis material vykony prirazkapr
  00001 Pergola 120.00 200.00 10.00
  00002 Plot      0.00 300.00 10.00
expect table zak2m material nazev pocet cena kcs
  M1 Prkna 4.00 30.00 120.00
expect table zak2v vykon nazev pocet cena kcs
  V1 Montáž 1.00 200.00 200.00
  V1 Montáž 2.00 150.00 300.00
open Zak2
page "Přehled"
row 2
page "Kalkulace"
expect "Číslo kalkulace" 00002

# An order is delivered when all its rows are.
expect table obj1 doklad icoodb vykryto
  O250001 45274649 ne
  O250002 27082440 ano
expect table obj1r material pocet pocet_vyd
  HR01  5.00 5.00
  PR01 10.00 4.00
  LA01 20.00 0.00
  HR01  2.00 2.00
  PR01  3.00 3.00
