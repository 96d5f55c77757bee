# Every record of the predecessor passes the checks of what a record of its register must be, as records of an
# imported package do. The history comes in as it was, closed periods and numbering aside, but what cannot be a
# record at all is listed at the end, by register and by the key a person reads, and the company stays as it was.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  27082440 "Gama s.r.o." CZ27082440
  12345678 "Delta s.r.o." ""
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Icoodb Nazodb Variabil Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100001 FV1 15.11.2025 45274649 "Beta a.s." 25100001 1210 1210 1000 210 1000 210 1
  25100002 FV1 16.11.2025 45274649 "Beta a.s." 25100002 10000000000000 0 10000000000000 0 10000000000000 0 0
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Icodod Nazdod Kcs ZaplKcs Denik
  2510001 FP 22.11.2025 27082440 "Gama s.r.o." 500 500 4
  2510005 FP 20251345 27082440 "Gama s.r.o." 100 0 0
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Kniha Variabil Obsah Denik
  POK250001 PP 20.11.2025 20.11.2025 P "" 1210 1 25100001 "Úhrada faktury" 3
  P250009 PP 21.11.2025 21.11.2025 P X 10 0 "" "Drobný příjem" 0
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 1220 0 2220

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Data nebyla načtena, firma zůstala beze změny. Tyto záznamy nelze uložit tak, jak přišly:\nČíselník organizací, IČO 12345678: IČO 12345678 je formálně chybné.\nPokladní deník, doklad P250009: Pokladna X není v číselníku pokladen.\nEvidence přijatých faktur, doklad 2510005: Datum 20251345 není datum.\nEvidence vydaných faktur, doklad 25100002: Číslo 10 000 000 000 000,00 se do údaje „Částka Kč“ nevejde."
expect setting cVrkFirma "Původní firma s.r.o."
expect setting cVrkPelmarLantra ""
expect table cisico ico
  25063677
expect table poh1 doklad
  26100001
expect table uct2 doklad
  26100001
screenshot predecessor-refused-records

# Mended, the same folder comes over.
change predecessor-file $TMP/PEL/DATA/ICO.DBF Klic=12345678
  Klic
  49240901
change predecessor-file $TMP/PEL/DATA/POH1.DBF Doklad=25100002
  Kcs Zaklad23 CelkZak22
  1000 1000 1000
change predecessor-file $TMP/PEL/DATA/ZAV1.DBF Doklad=2510005
  Datum
  23.11.2025
change predecessor-file $TMP/PEL/DATA/POKLAD.DBF Doklad=P250009
  Uct
  C
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisico ico
  45274649
  27082440
  49240901
expect table poh1 doklad kcs
  25100001 1210.00
  25100002 1000.00
