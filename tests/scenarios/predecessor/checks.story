# The take-over is never refused whole for one record. A record that cannot be stored as it came is left out, and
# everything else comes over: a record without its key, a key that comes again (the first record of it is taken), a
# value that cannot be read as its type and one that does not fit its field. The closing list names each record left
# out first, by its register and by the key a person reads, or by its place in the table where it has no key.
include ../cash/invoice.steps
setting cVrkFirma "Původní firma s.r.o."
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  27082440 "Gama s.r.o." CZ27082440
  27082440 "Gama s.r.o. podruhé" CZ27082440
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Icoodb Nazodb Variabil Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22 Denik
  25100001 FV1 15.11.2025 45274649 "Beta a.s." 25100001 1210 1210 1000 210 1000 210 1
  25100002 FV1 16.11.2025 45274649 "Beta a.s." 25100002 10000000000000 0 10000000000000 0 10000000000000 0 0
  "" FV1 17.11.2025 45274649 "Beta a.s." "" 121 0 100 21 100 21 0
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Icodod Nazdod Kcs ZaplKcs Denik
  2510001 FP 22.11.2025 27082440 "Gama s.r.o." 500 500 4
  2510005 FP 20251345 27082440 "Gama s.r.o." 100 0 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect window "Načtení dat"
screenshot predecessor-left-out-records
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nČíselník organizací, IČO 27082440 (záznam 3): Firma s tímto IČO je v souboru vícekrát!\nEvidence přijatých faktur, doklad 2510005: Datum 20251345 není datum.\nEvidence vydaných faktur, doklad 25100002: Číslo 10 000 000 000 000,00 se do údaje „Částka Kč“ nevejde.\nEvidence vydaných faktur, doklad (záznam 3): Číslo dokladu musí být vyplněno!" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting cVrkPelmarLantra PELMARS
expect table cisico ico nazev
  45274649 "Beta a.s."
  27082440 "Gama s.r.o."
expect table poh1 doklad kcs
  25100001 1210.00
expect table zav1 doklad
  2510001

# Mended, the same folder comes over.
given predecessor-file $TMP/PEL/DATA/ICO.DBF Ico
  Klic Nazev Dan
  45274649 "Beta a.s." CZ45274649
  27082440 "Gama s.r.o." CZ27082440
change predecessor-file $TMP/PEL/DATA/POH1.DBF Doklad=25100002
  Kcs Zaklad23 CelkZak22
  1000 1000 1000
change predecessor-file $TMP/PEL/DATA/POH1.DBF Doklad=
  Doklad Variabil
  25100003 25100003
change predecessor-file $TMP/PEL/DATA/ZAV1.DBF Doklad=2510005
  Datum
  23.11.2025
open prevod
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisico ico
  45274649
  27082440
expect table poh1 doklad kcs
  25100001 1210.00
  25100002 1000.00
  25100003  121.00
expect table zav1 doklad datum
  2510001 22.11.2025
  2510005 23.11.2025
