# History is taken as it was, also an invoice without its due date; but the invoice's window refuses to save one
# without it, so the list names such an invoice as it names a cash document without its payment date.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 "" 1
  25100002 FV1 16.11.2025 ""         27082440 "Gama s.r.o." 25100002 "Prodej latí" "" 121 0 "" "" 100 21 100 21 0 "" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-told-empty-due-date
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Evidence vydaných faktur, doklad 25100002: Datum splatnosti nemůže být prázdné!" "Tyto záznamy byly převzaty tak, jak přišly."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table poh1 doklad splatnost
  25100001 29.11.2025
  25100002 ""
