# A document left out takes its rows with it, and a row that cannot be stored leaves its whole document out: a
# document without one of its rows would have wrong totals. What paid a document left out (a cash document, a bank
# entry, a set-off) comes unpaired and is told by its register and number, and its money stays in the books.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev DanMd DanD
  FV1 FV "Vydané faktury" 311000 343000
  FP FP "Přijaté faktury" 343000 321000
  PP PP "Pokladní příjmy" "" ""
  BV BV "Bankovní výdaje" "" ""
  BP BP "Bankovní příjmy" "" ""
  INT IN "Interní doklady" "" ""
  ZAP ZP "Zápočty pohledávek" "" ""
# 25100001: a row whose amount does not fit its field; 25100002: a header whose date is no date; 25100003 is sound.
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Icoodb Nazodb Variabil Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100001 FV1 15.11.2025 45274649 "Beta a.s." 25100001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 1
  25100002 FV1 20251145 27082440 "Gama s.r.o." 25100002 605 605 27.11.2025 2 500 105 500 105 0
  25100003 FV1 18.11.2025 27082440 "Gama s.r.o." 25100003 121 0 "" "" 100 21 100 21 0
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur
  Doklad Nazev Pocet Cena Kcs Dan
  25100001 "Prkna smrková" 10 60 600 21
  25100001 "Hranoly" 4 100 10000000000000 21
  25100002 "Latě" 5 60 300 21
  25100002 "Fošny" 2 100 200 21
  25100003 "Kolíky" 1 100 100 21
given predecessor-file $TMP/PEL/DATA/BANKA2.DBF Banka2
  Klic Nazev Ucet PocStav Prijem Vydej Stav
  B "Běžný účet" 123456789/0800 10000 605 500 10105
given predecessor-file $TMP/PEL/DATA/BANKA.DBF Banka
  Doklad Druh Datum Pv Uct Ico Organ Kcs Mena Kurz Castka Pcastka Kniha Variabil Obsah Denik
  1 BV 25.11.2025 V "" 27082440 "Gama s.r.o." 500 CZK 1 500 500 1 2510001  "Platba dodavateli" 5
  2 BP 27.11.2025 P "" 27082440 "Gama s.r.o." 605 CZK 1 605 605 1 25100002 "Úhrada faktury 25100002" 0
given predecessor-file $TMP/PEL/DATA/ZAPOC1.DBF Zapoc1
  Doklad Druh Datum Pv Ico Organ Kcs Mena Kurz Castka Kniha Variabil Predmet
  ZAP1 ZAP 05.12.2025 P 45274649 "Beta a.s." 300 CZK 1 300 7 25100001 "Zápočet pohledávky"

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-left-out-dependants
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nEvidence vydaných faktur, doklad 25100001: Číslo 10 000 000 000 000,00 se do údaje „Celkem“ nevejde.\nEvidence vydaných faktur, doklad 25100002: Datum 20251145 není datum.\n" "Pokladní deník, doklad POK250001: platil doklad 25100001, který nebyl převzat; spárování bylo zrušeno. Spárujte jej znovu." "Bankovní výpisy, doklad 2: platil doklad 25100002, který nebyl převzat; spárování bylo zrušeno. Spárujte jej znovu." "Provedené zápočty, doklad ZAP1: platil doklad 25100001, který nebyl převzat; spárování bylo zrušeno. Spárujte jej znovu."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS

# The sound invoice comes with its one row; nothing of the others, neither a row nor a payment.
expect table poh1 doklad kcs
  25100003 121.00
expect table poh1r nazev kcs
  Kolíky 100.00
expect table poh1p zapldoklad
# The money that paid them stays where it was, unpaired; what paid a document taken stays paired.
expect table poklad doklad kcs sparovano spardoklad
  POK250001 1210.00 ne ""
expect table pokladr sparovano spardoklad
  ne ""
expect table banka doklad kcs sparovano spardoklad
  1  500.00 ano 2510001
  2  605.00 ne  ""
expect table bankar sparovano spardoklad
  ano 2510001
  ne  ""
expect table zapoc1 doklad kcs sparovano spardoklad
  ZAP1 300.00 ne ""
