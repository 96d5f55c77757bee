# History comes over as it was. Only what cannot be stored as it came refuses the take-over, listed by register and
# by the key a person reads, and the company stays as it was: a value that is no value of its kind, or one that its
# field cannot hold. What the registers' windows would refuse, an unknown code or a formally wrong IČO, is taken and
# told at the end, with what to do about it.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  27082440 "Gama s.r.o." CZ27082440
  12345678 "Delta s.r.o." ""
# The codes that a document names must be listed, as the predecessor's lists come over; a document of a closed period
# keeps a kind that is no longer listed, as the archive does.
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Icoodb Nazodb Variabil Zakazka Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100001 FV1 15.11.2025 45274649 "Beta a.s." 25100001 "" 1210 1210 1000 210 1000 210 1
  25100002 FV1 16.11.2025 45274649 "Beta a.s." 25100002 "" 10000000000000 0 10000000000000 0 10000000000000 0 0
  25100003 FV1 17.11.2025 45274649 "Beta a.s." 25100003 Z999 121 0 100 21 100 21 0
  24100009 FV9 15.12.2024 45274649 "Beta a.s." 24100009 "" 121 121 100 21 100 21 0
given predecessor-file $TMP/PEL/DATA/MONT1.DBF Mont1
  Zakazka Popis IcoZak Jmeno Datum Splneno
  Z001 "Pergola na zahradu" 45274649 "Novák Jan" 01.10.2025 ""
  Z003 "Altán" 99999999 "Novák Jan" 01.11.2025 ""
# The predecessor keeps no payment form, no right to deduct VAT and no kind of a job: history comes without them.
given predecessor-file $TMP/PEL/DATA/ZAV2.DBF Zav2
  Doklad Druh Datum Kdo Predmet Kcs ZaplKcs Denik
  OZ2501 OP9 18.11.2025 "Finanční úřad" "Daň silniční" 300 0 0
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Icodod Nazdod Kcs ZaplKcs Denik
  2510001 FP 22.11.2025 27082440 "Gama s.r.o." 500 500 4
  2510005 FP 20251345 27082440 "Gama s.r.o." 100 0 0
given predecessor-file $TMP/PEL/DATA/POKLAD.DBF Poklad
  Doklad Druh Datum Zaplaceno Pv Uct Kcs Kniha Variabil Obsah Denik
  POK250001 PP 20.11.2025 20.11.2025 P "" 1210 1 25100001 "Úhrada faktury" 3
  P250009 PP 21.11.2025 21.11.2025 P X 10 0 "" "Drobný příjem" 0
given predecessor-file $TMP/PEL/DATA/BANKA.DBF Banka
  Doklad Druh Datum Pv Uct Kcs Mena Kurz Castka Pcastka Kniha Variabil Obsah Denik
  1 BV 25.11.2025 V "" 500 CZK 1 500 500 1 2510001 "Platba dodavateli" 5
  2 BX9 26.11.2025 V "" 0 CZK 1 0 0 0 "" "Oprava výpisu" 0
given predecessor-file $TMP/PEL/DATA/POKLAD2.DBF Poklad2
  Klic Nazev Mena PocStav Prijem Vydej Stav
  C "Hlavní pokladna" CZK 1000 1210 0 2210

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect window "Načtení dat"
screenshot predecessor-refused-records
expect message "Data nebyla načtena, firma zůstala beze změny. Tyto záznamy nelze uložit tak, jak přišly:\nEvidence přijatých faktur, doklad 2510005: Datum 20251345 není datum.\nEvidence vydaných faktur, doklad 25100002: Číslo 10 000 000 000 000,00 se do údaje „Částka Kč“ nevejde."
expect setting cVrkFirma "Původní firma s.r.o."
expect setting cVrkPelmarLantra ""
expect table cisico ico
  25063677
expect table poh1 doklad
  26100001
expect table uct2 doklad
  26100001

# Mended, the same folder comes over, with what its registers would refuse told.
change predecessor-file $TMP/PEL/DATA/POH1.DBF Doklad=25100002
  Kcs Zaklad23 CelkZak22
  1000 1000 1000
change predecessor-file $TMP/PEL/DATA/ZAV1.DBF Doklad=2510005
  Datum
  23.11.2025
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nČíselník organizací, IČO 12345678: IČO 12345678 je formálně chybné.\nEvidence zakázek, zakázka Z003: Firma nebyla nalezena v Číselníku organizací!\nPokladní deník, doklad P250009: Pokladna X není v číselníku pokladen.\nBankovní výpisy, doklad 2: Druh dokladu nebyl nalezen v Dokladové řadě!\nEvidence ostatních závazků, doklad OZ2501: Druh dokladu nebyl nalezen v Dokladové řadě!\nEvidence vydaných faktur, doklad 25100003: Zakázka nebyla nalezena v Evidenci zakázek!\nTyto záznamy byly převzaty tak, jak přišly. Než je budete znovu ukládat, doplňte chybějící položky do číselníků nebo záznamy opravte v jejich evidencích."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisico ico
  45274649
  27082440
  12345678
expect table poh1 doklad druh zakazka foruhr kcs stara
  25100001 FV1 ""   "" 1210.00 ne
  25100002 FV1 ""   "" 1000.00 ne
  25100003 FV1 Z999 ""  121.00 ne
  24100009 FV9 ""   ""  121.00 ano
expect table zav2 doklad druh foruhr kcs
  OZ2501 OP9 "" 300.00
expect table zav1 doklad narok
  2510001 ""
  2510005 ""
expect table zak1 zakazka druh ico
  Z001 "" 45274649
  Z003 "" 99999999
expect table poklad doklad uct
  POK250001 C
  P250009   X
expect table banka doklad druh
  1 BV
  2 BX9
