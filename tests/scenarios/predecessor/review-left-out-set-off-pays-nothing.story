# A set-off whose date is no date is left out. The invoice that it paid does not come paid by a set-off that is not
# there, which a user who writes the set-off again would pay twice: it comes with that payment undone, and the closing
# list names it, as it names a money document that paid a document left out.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev DanMd DanD
  FV1 FV "Vydané faktury" 311000 343000
  FP FP "Přijaté faktury" 343000 321000
  PP PP "Pokladní příjmy" "" ""
  BV BV "Bankovní výdaje" "" ""
  INT IN "Interní doklady" "" ""
  ZAP ZP "Zápočty pohledávek" "" ""
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 05.12.2025 ZAP1 1000 210 1000 210 0 "" 1
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Zaklad23 Dan23 Zaklad0 Ex Kniha Variabil Obsah Denik
  POK250001 PP 20.11.2025 20.11.2025 P "" 1210 0 0 0 "" 1 "" "Tržba" 3
given predecessor-file $TMP/PEL/DATA/ZAPOC1.DBF Zapoc1
  Doklad Druh Datum Pv Ico Organ Kcs Mena Kurz Castka Kniha Variabil Predmet
  ZAP1 ZAP 20251245 P 45274649 "Beta a.s." 1210 CZK 1 1210 7 25100001 "Zápočet pohledávky"

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review-left-out-set-off
expect message "Tyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nProvedené zápočty, doklad ZAP1: Datum 20251245 není datum." "Evidence vydaných faktur, doklad 25100001: platil jej doklad ZAP1, který nebyl převzat; jeho platba 1 210,00 byla zrušena."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1 doklad kcs zaplkcs zaplaceno
  25100001 1210.00 0.00 ne
expect table poh1p zapldoklad zaplkcs
