# Tax advances and set-offs of the predecessor's current layout come over in crowns with their figures in the
# document's currency, as the books keep them for a document in crowns: a tax advance's bases and taxes in its currency,
# and a set-off's currency, rate and amount of the document it pays, with the day it was made as the day of the
# set-off. The closing list says what was computed.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev DanMd DanD
  FV1 FV "Vydané faktury" 311000 343000
  FP FP "Přijaté faktury" 343000 321000
  PP PP "Pokladní příjmy" "" ""
  BV BV "Bankovní výdaje" "" ""
  INT IN "Interní doklady" "" ""
  ZAP ZP "Zápočty pohledávek" "" ""
given predecessor-file $TMP/PEL/DATA/ZAPOC1.DBF Zapoc1
  Doklad Druh Datum Pv Ico Organ Kcs Mena Kurz Castka Kniha Variabil Predmet
  ZAP1 ZAP 05.12.2025 P 45274649 "Beta a.s." 300 CZK 1 300 7 25100001 "Zápočet pohledávky"
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak0 ZaloZak5 ZaloDan5 ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpKc
  DZ1 FV1 01.10.2025 P 45274649 "Beta a.s." 2510 50 100 12 1000 210 1372 01.10.2025 15.10.2025 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh" "Dopočteno, protože to tabulky předchůdce nemají:" "Evidence daňových záloh: tabulka Dz1 předchůdce nevede měnu dokladů; doklady jsou proto v CZK v kurzu 1 a jejich částky v měně dokladu jsou dopočteny jako částky v Kč." "Provedené zápočty: tabulce Zapoc1 předchůdce chybí pole"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

# The tax advance is in crowns at the rate 1, and each of its bases and taxes in its currency is the one in crowns.
expect table danzal doklad mena kurz kcs castka zakladosv zakladosvc zaklad0 zaklad0c zaklad1 zaklad1c dan1 dan1c zaklad2 zaklad2c dan2 dan2c
  DZ1 CZK 1 1372.00 1372.00 0.00 0.00 50.00 50.00 100.00 100.00 12.00 12.00 1000.00 1000.00 210.00 210.00
# The set-off pays a document in its own currency at its rate, and was made on its day.
expect table zapoc1 doklad datum mena kurz castka kcs pmena pkurz pcastka zaplaceno
  ZAP1 05.12.2025 CZK 1 300.00 300.00 CZK 1 300.00 05.12.2025
