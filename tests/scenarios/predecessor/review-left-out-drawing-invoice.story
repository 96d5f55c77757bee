# A tax advance that the predecessor marks drawn in full by an invoice that is left out: the advance's drawing names
# an invoice that is not there, so the invoice written again cannot deduct it. The closing list names the advance.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
  25100009 FV1 20251145 29.11.2025 45274649 "Beta a.s." 25100009 "Pergola" "" 0 0 "" "" 0 0 1000 210 0 "" 0
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpDokl CerpKc
  DZ1 FV1 01.10.2025 P 45274649 "Beta a.s." 2510 1000 210 1210 01.10.2025 15.10.2025 25100009 1210

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Evidence vydaných faktur, doklad 25100009: Datum 20251145 není datum." "DZ1"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table danzal doklad cerpano cerpkcs
  DZ1 ano 1210.00
