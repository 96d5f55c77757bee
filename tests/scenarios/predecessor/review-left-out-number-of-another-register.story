# An issued invoice left out bears the number of a received invoice that was taken. The bank entry that paid the
# received one stays paired with it: only what paid the document left out, in its own register, comes unpaired.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
  2510001 FV1 20251145 30.11.2025 27082440 "Gama s.r.o." 2510001 "Latě" "" 121 0 "" "" 100 21 100 21 0 "" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review-left-out-number-of-another-register
expect message "Tyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nEvidence vydaných faktur, doklad 2510001: Datum 20251145 není datum.\n"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table zav1 doklad kcs zaplkcs
  2510001 500.00 500.00
expect table banka doklad kcs sparovano spardoklad
  1 500.00 ano 2510001
