# An invoice number that comes twice, of which the later one was paid in cash. The first is taken, unpaid; the later
# one is left out with its payment. The cash document that paid the later one must not stay paired with the first,
# which it did not pay.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 16.11.2025 30.11.2025 27082440 "Gama s.r.o." 25100001 "Latě" "" 121 0 "" "" 100 21 100 21 0 "" 0
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review2-repeated-invoice-paid-twin
expect message "Evidence vydaných faktur, doklad 25100001 (záznam 2)" "Pokladní deník, doklad POK250001"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1 doklad kcs zaplkcs
  25100001 121.00 0.00
expect table poklad doklad sparovano spardoklad
  POK250001 ne ""
