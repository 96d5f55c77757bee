# An invoice number that comes twice: the first invoice is taken, the second left out and named by its place in the
# table. The cash document that paid the first one, which was taken, stays paired with it, and the closing list does
# not say it paid a document left out.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
  25100001 FV1 16.11.2025 30.11.2025 27082440 "Gama s.r.o." 25100001 "Latě" "" 121 0 "" "" 100 21 100 21 0 "" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review-repeated-invoice
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nEvidence vydaných faktur, doklad 25100001 (záznam 2): " "vícekrát"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1 doklad kcs zaplkcs
  25100001 1210.00 1210.00
expect table poklad doklad kcs sparovano spardoklad
  POK250001 1210.00 ano 25100001
