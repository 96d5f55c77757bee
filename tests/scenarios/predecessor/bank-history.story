# The predecessor's bank entries come with their value date and their purpose. An entry that the predecessor marks
# as paired with an invoice that holds no payment of it paid nothing here: it comes unpaired, and the customer run
# pairs it. A received invoice shows the note that it came with.
date 15.12.2025
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
  25100004 FV1 18.11.2025 02.12.2025 27082440 "Gama s.r.o." 25100004 "Prodej hranolů" "" 605 0 "" "" 500 105 500 105 0 "" 0
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev DanMd DanD
  FV1 FV "Vydané faktury" 311000 343000
  FP FP "Přijaté faktury" 343000 321000
  PP PP "Pokladní příjmy" "" ""
  BV BV "Bankovní výdaje" "" ""
  BP BP "Bankovní příjmy" "" ""
  INT IN "Interní doklady" "" ""
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet PocStav Prijem Vydej Stav
  B "Běžný účet" 123456789/0800 10000 605 500 10105
given predecessor-file $TMP/PEL/DATA/BANKA.DBF Banka
  Doklad Druh Datum Pv Uct Ico Organ Kcs Mena Kurz Castka Pcastka Kniha Variabil Obsah Denik
  1 BV 25.11.2025 V "" 27082440 "Gama s.r.o." 500 CZK 1 500 500 1 2510001  "Platba dodavateli" 5
  2 BP 27.11.2025 P "" 27082440 "Gama s.r.o." 605 CZK 1 605 605 1 25100004 "Úhrada faktury 25100004" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table banka doklad datum zaplaceno poznamka sparovano spardoklad
  1 25.11.2025 25.11.2025 "Platba dodavateli"       ano 2510001
  2 27.11.2025 27.11.2025 "Úhrada faktury 25100004" ne  ""
expect table bankar poznamka sparovano
  "Platba dodavateli"       ano
  "Úhrada faktury 25100004" ne
expect table poh1 doklad=25100004 zaplkcs zaplaceno
  0.00 ne

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad=25100004 zaplkcs zaplaceno
  605.00 ano
expect table poh1p zapldoklad zaplkcs
  POK250001 1210.00
  2          605.00
expect table bankar sparovano spardoklad
  ano 2510001
  ano 25100004

open Zav1
page "Přehled"
row 1
page "Karta"
expect "Poznámka" "Dodávka na sklad\nČ. řádku v Pelmar/Lantra 1"
