# The personnel file comes over whole from a Pelmar company into its list. A worker's full name is cut into
# surname, first name and title at single blanks; the sex follows from the birth number; the nationality, marital status
# and district are written with a capital and cut to ten letters, the country in capitals; the education is looked up by
# its name in the program's list of education levels, and where the list does not know the name, the worker keeps the
# code that the predecessor gave him; the flags of the union, the insurance and the tax allowances are set where their
# source says so.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/MZD1.DBF Mzd1
  Klic Jmeno Rod_cis Rozen Dat_nar Misto_nar Narod Stav Okres Stat_pr Ulice Misto Psc Vzdelani Dr_duchodu Datduch Dr_duchod1 Datduch1 Odbory PlatceZP Odcit Nezcade Prurok Datnastvs Datukvs Cislo_op Telefon Zps Poc_deti Podil Dobazamrok Dobazamdny Danprohl Texty Kod_vzd
  0001 "Novák Jan Ing." 850312/1234 Novák 12.03.1985 Mělník " česká" ŽENATÝ MĚLNÍK cz "Lipová 7" Mělník 27601 "Vyšší odborné" s 01.02.2020 i 01.03.2021 ANO S X X 1200 01.09.2003 30.06.2007 123456789 "315 622 111" A 2 50 12 150 ANO "Řidič dodávky" X
  0002 "Svobodová" 855612/2345 Nováková 12.06.1985 Praha česká vdaná PRAHA-VÝCHOD cz "Dlouhá 1" Praha 11000 "Základní" "" "" "" "" NE "" "" "" 0 "" "" "" "" "" 0 0 0 0 "" "" ""
  0003 "Dvořák  Bc." 900101/3456 Dvořák 01.01.1990 Brno slovenská svobodný Brno-město sk "" Brno 60200 samouk "" "" "" "" "" "" "" "" 0 "" "" "" "" "" 0 0 0 0 "" "" H
  0004 "Černý Petr MUDr. Ph.D." 700505/4567 Černý 05.05.1970 Kladno česká "" KLADNO cz "" Kladno 27201 "" "" "" "" "" "" "" "" "" 0 "" "" "" "" "" 0 0 0 0 "" "" ""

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
  "Načítám Evidenci pracovníků..."

expect table perzon oscislo prijmeni jmeno titul muz_zena rozen1 dat_nar misto_na
  0001 Novák     Jan  Ing.  1 Novák    12.03.1985 Mělník
  0002 Svobodová ""   ""    2 Nováková 12.06.1985 Praha
  0003 Dvořák    ""   Bc.   1 Dvořák   01.01.1990 Brno
  0004 Černý     Petr MUDr. 1 Černý    05.05.1970 Kladno
expect table perzon narod stav okres stat_pr kod_vzd ulice misto psc
  Česká     Ženatý    Mělník     CZ N "Lipová 7" Mělník 27601
  Česká     Vdaná     Praha-vých CZ C "Dlouhá 1" Praha  11000
  Slovenská Svobodný  Brno-město SK H ""      Brno   60200
  Česká     ""        Kladno     CZ "" ""      Kladno 27201
expect table perzon oscislo dr_duch1 dat_duch1 dr_duch2 dat_duch2 odbory platcezp nezcazak nezcade odpurok dat_nastvs
  0001 S 01.02.2020 I 01.03.2021 ano ano ano ano 1200.00 01.09.2003
  0002 "" ""        "" ""        ne  ne  ne  ne     0.00 ""
  0003 "" ""        "" ""        ne  ne  ne  ne     0.00 ""
  0004 "" ""        "" ""        ne  ne  ne  ne     0.00 ""
expect table perzon oscislo=0001 dat_ukvs cislo_op telefon zps poc_deti podil dobazamrok dobazamdny danprohl texty
  30.06.2007 123456789 "315 622 111" A 2 50.00 12 150 ANO "Řidič dodávky"

# The list shows the workers as they came, and a worker's card his district and education.
open Perzon
expect list "Osobní číslo" "Příjmení" "Jméno" "Titul" "Datum narození" "Obec"
  0001 Novák     Jan  Ing.  12.03.1985 Mělník
  0002 Svobodová ""   ""    12.06.1985 Praha
  0003 Dvořák    ""   Bc.   01.01.1990 Brno
  0004 Černý     Petr MUDr. 05.05.1970 Kladno
row 2
page "Karta"
expect "Stupeň vzdělání" C
expect shown "Základní"
page "Adresa"
expect "Okres" Praha-vých
screenshot predecessor-personnel-file

# A predecessor without a personnel file leaves none.
spoil file $TMP/PEL/DATA/MZD1.DBF away
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect progress
  "Čistím Evidenci pracovníků..."
expect table perzon oscislo
