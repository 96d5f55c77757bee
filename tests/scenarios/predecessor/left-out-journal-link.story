# An invoice left out leaves its posting in the journal, as the predecessor's accounts hold it, and the list says so,
# lest whoever types the invoice again posts it twice. That holds also where what cannot be read is the invoice's link
# to its journal entry itself: the entry of the invoice's kind and number is there all the same.
include pelmar-company.steps
# 25100001: its journal link is no number; 25100002: its date is no date.
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
  25100002 FV1 20251145 30.11.2025 27082440 "Gama s.r.o." 25100002 "Prodej latí" "" 121 0 "" "" 100 21 100 21 0 "" 8
# The first record's link, the last eight bytes before its end, reads "1a".
spoil file $TMP/PEL/DATA/POH1.DBF at 2595 31 61
given predecessor-file $TMP/PEL/DATA/FAKTUR.DBF Faktur
  Doklad Nazev Pocet Cena Kcs Dan
  25100001 "Prkna smrková" 10 60 600 21
  25100001 "Hranoly" 4 100 400 21
  25100002 "Latě" 1 100 100 21
given predecessor-file $TMP/PEL/DATA/UCT2.DBF Uct2
  Datum Druh Doklad Md D Kcs Sloz Firma Obsah
  15.11.2025 FV1 25100001 311000 604000 1000 ne "Beta a.s." "Prodej řeziva"
  15.11.2025 FV1 25100001* 311000 343000 210 ne "Beta a.s." "Prodej řeziva"
  20.11.2025 PP POK250001 211000 311000 1210 ne "Beta a.s." "Úhrada faktury"
  22.11.2025 FP 2510001 504000 321000 500 ne "Gama s.r.o." "Nákup spojovacího materiálu"
  25.11.2025 BV 1 321000 221000 500 ne "Gama s.r.o." "Platba dodavateli"
  31.12.2025 INT 12 518000 379000 300 ne "" "Nájem prosinec"
  30.11.2025 INT M-11/2025 521000 331000 2000 ne "" "Mzdy listopad"
  30.11.2025 FV1 25100002 311000 604000 121 ne "Gama s.r.o." "Prodej latí"

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-left-out-journal-link
expect message "Tyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nEvidence vydaných faktur, doklad 25100001:" "Evidence vydaných faktur, doklad 25100002: Datum 20251145 není datum." "Evidence vydaných faktur, doklad 25100002: jeho zápis v účetním deníku byl převzat i bez něj. Zapíšete-li doklad znovu, nezaúčtujte jej podruhé." "Evidence vydaných faktur, doklad 25100001: jeho zápis v účetním deníku byl převzat i bez něj. Zapíšete-li doklad znovu, nezaúčtujte jej podruhé."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
# Neither invoice is there; their entries are.
expect table poh1 doklad
expect table uct2 druh=FV1 doklad kcs
  25100001 1210.00
  25100002  121.00
