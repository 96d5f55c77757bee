# The predecessor's personnel file comes over whole, and a worker's card shows it page by page: his person and his
# education, his addresses, his insurance and pensions, his taxes. The education level is looked up by its name, and
# on the card it is picked from its list, which is only read.
given predecessor-file $TMP/PEL/CONFIG.DBF CONFIG
  Firma ver_data Status Rok Obdobi
  "Dřevo Vrba s.r.o." 924 STATUS 2025 12
given predecessor-file $TMP/PEL/STATUS.DBF STATUS
  Cesta
  ""
  DATA\
given predecessor-file $TMP/PEL/DATA/MZD1.DBF Mzd1
  Klic Jmeno Rod_cis Rozen Dat_nar Misto_nar Narod Stav Okres Stat_pr Cislo_op Ulice Misto Psc Telefon Vzdelani Zps Poc_deti Podil ZdrPoj Dobazamrok Dobazamdny Danprohl Dr_duchodu Datduch Odbory PlatceZP Datnastvs Datukvs Odcit Nezcade Prurok Texty
  0001 "Nováková Marie Ing." 755218/1234 Malá 18.2.1975 "Frýdek-Místek" ČESKÁ VDANÁ "FRÝDEK-MÍSTEK" cz 203456789 "Dlouhá 5" Ostrava 70200 "596 111 222" "Vysokoškolské magisterské" "" 2 40 111 3 120 ANO s 1.3.2020 NE S "" "" A A 12500.50 "Nastoupila po rodičovské dovolené."
  0002 "Dvořák Jan" 800101/1234 "" 1.1.1980 Praha česká ženatý praha CZ 201112223 "Krátká 3" Praha 11000 "" vyučen 1 0 0 201 0 0 "" "" "" ANO "" 1.9.1999 31.8.2000 "" "" 0 ""

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní konfigurace"
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table perzon oscislo prijmeni jmeno titul muz_zena rozen1 misto_na narod stav okres stat_pr kod_vzd
  0001 Nováková Marie Ing. 2 Malá Frýdek-Místek Česká Vdaná Frýdek-mís CZ T
  0002 Dvořák Jan "" 1 "" Praha Česká Ženatý Praha CZ ""
expect table perzon oscislo dr_duch1 dat_duch1 odbory platcezp nezcazak nezcade dat_nastvs odpurok
  0001 S 01.03.2020 ne ano ano ano "" 12500.50
  0002 "" "" ano ne ne ne 01.09.1999 0.00

menu "Číselníky" "Základní" "Personalistika"
expect list "Osobní číslo" "Příjmení" "Jméno" "Datum narození" "Obec"
  0001 Nováková Marie 18.02.1975 Ostrava
  0002 Dvořák   Jan   01.01.1980 Praha
screenshot personnel-list
row 1
page "Karta"
expect "Rodné číslo" 755218/1234
expect "Místo narození" Frýdek-Místek
expect "Národnost" Česká
expect "Stupeň vzdělání" T
expect shown "Vysokoškolské magisterské"
screenshot personnel-card
page "Adresa"
expect "Okres" Frýdek-mís
expect "Telefon" "596 111 222"
screenshot personnel-address
page "Pojištění a důchody"
expect "Zdravotní pojišťovna" 111
expect "Pojištěnec státu" ano
expect "Druh důchodu" S
screenshot personnel-insurance
page "Daně"
expect "Sleva na poplatníka" ano
expect "Odpočet úroků z úvěru" "12 500,50"
screenshot personnel-taxes

# The second worker's education is picked from the levels, which the list of levels only shows.
page "Přehled"
row 2
press "Oprava zápisu"
pick "Stupeň vzdělání"
expect window "Vyhledejte stupeň vzdělání:"
screenshot education-picker
find H
press "OK"
expect "Stupeň vzdělání" H
expect shown "Střední s výučním listem"
press "Uložení zápisu"
expect table perzon oscislo=0002 kod_vzd
  H
menu "Číselníky" "Základní" "Stupně vzdělání"
expect hidden "Nový zápis" "Oprava zápisu" "Vymazání zápisu"

# A table of workers that lacks a field read under another name is refused, and the company keeps its workers.
given predecessor-file $TMP/PEL/DATA/MZD1.DBF Mzd1 without Prurok
  Klic Jmeno
  0003 "Svoboda Petr"
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Tabulce Mzd1 předchůdce chybí pole Prurok, bez kterého nelze načíst Evidenci pracovníků."
expect message "Data nebyla načtena, firma zůstala beze změny."
expect table perzon oscislo kod_vzd
  0001 T
  0002 H
