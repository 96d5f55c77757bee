# History is taken as it was: what its register's window would refuse or ask about comes over all the same, and the
# take-over tells it all at once in its closing list, by register and by the key a person reads: codes that the
# company does not list, a formally wrong IČO or account number, an empty date that a new document must have, and
# the kinds that a first save would trip over.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan Ucet
  45274649 "Beta a.s." CZ45274649 2000145399/0800
  27082440 "Gama s.r.o." CZ27082440 2000145390/0800
  12345678 "Delta s.r.o." "" ""
given predecessor-file $TMP/PEL/DATA/MONT1.DBF Mont1
  Zakazka Popis IcoZak Jmeno Datum Splneno
  Z001 "Pergola na zahradu" 45274649 "Novák Jan" 01.10.2025 ""
  Z003 "Altán" 99999999 "Novák Jan" 01.11.2025 ""
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Icoodb Nazodb Variabil Zakazka Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100001 FV1 15.11.2025 45274649 "Beta a.s." 25100001 ""   1210 1210 1000 210 1000 210 1
  25100003 FV1 17.11.2025 45274649 "Beta a.s." 25100003 Z999  121    0  100  21  100  21 0
  24100009 FV9 15.12.2024 45274649 "Beta a.s." 24100009 ""    121  121  100  21  100  21 0
given predecessor-file $TMP/PEL/DATA/ZAV2.DBF Zav2
  Doklad Druh Datum Kdo Predmet Kcs ZaplKcs Denik
  OZ2501 OP9 18.11.2025 "Finanční úřad" "Daň silniční" 300 0 0
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Kniha Variabil Obsah Denik
  POK250001 PP 20.11.2025 20.11.2025 P "" 1210 1 25100001 "Úhrada faktury" 3
  P250009   PP 21.11.2025 21.11.2025 P X    10 0 ""       "Drobný příjem" 0
  P250010   PP 22.11.2025 ""         P C    10 0 ""       "Drobný příjem" 0
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 1220 0 2220
given predecessor-file $TMP/PEL/DATA/BANKA.DBF Banka
  Doklad Druh Datum Pv Uct Kcs Mena Kurz Castka Pcastka Kniha Variabil Obsah Denik
  1 BV  25.11.2025 V "" 500 CZK 1 500 500 1 2510001 "Platba dodavateli" 5
  2 BX9 26.11.2025 V "" 0   CZK 1 0   0   0 ""      "Oprava výpisu" 0
  3 BV  27.11.2025 V Z  0   CZK 1 0   0   0 ""      "Poplatek" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-told
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Číselník organizací, IČO 12345678: IČO 12345678 je formálně chybné." "Číselník organizací, IČO 27082440" "2000145390/0800" "Evidence zakázek, zakázka Z003: Firma nebyla nalezena v Číselníku organizací!" "Pokladní deník, doklad P250009: Pokladna X není v číselníku pokladen." "Pokladní deník, doklad P250010: Datum zaplacení nemůže být prázdné!" "Bankovní výpisy, doklad 2: Druh dokladu nebyl nalezen v Dokladové řadě!" "Bankovní výpisy, doklad 3: Bankovní účet" "Evidence ostatních závazků, doklad OZ2501: Druh dokladu nebyl nalezen v Dokladové řadě!" "Evidence vydaných faktur, doklad 25100003: Zakázka nebyla nalezena v Evidenci zakázek!" "Dokladová řada, druh BV"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting cVrkPelmarLantra PELMARS

# Everything came as the predecessor kept it.
expect table cisico ico
  45274649
  27082440
  12345678
expect table cisicobu ucet
  2000145399/0800
  2000145390/0800
  ""
expect table zak1 zakazka ico
  Z001 45274649
  Z003 99999999
expect table poh1 doklad druh zakazka kcs stara
  25100001 FV1 ""   1210.00 ne
  25100003 FV1 Z999  121.00 ne
  24100009 FV9 ""    121.00 ano
expect table zav2 doklad druh kcs
  OZ2501 OP9 300.00
expect table poklad doklad uct zaplaceno
  POK250001 C 20.11.2025
  P250009   X 21.11.2025
  P250010   C ""
expect table banka doklad druh uct
  1 BV  B
  2 BX9 B
  3 BV  Z
