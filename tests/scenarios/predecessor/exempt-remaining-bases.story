# An invoice of an exempt type keeps its exempt supply in the exempt column, as the predecessor's zero-rate column
# becomes for it. What remains of its bases after the deducted advances goes with it: the register's bases after the
# advances are the bases less what the advances took, so the exempt supply remains exempt and no 0 % supply is left
# where none was made. The totals of the issued invoices show it so.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 CelkZak0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 1000 210 0 0 "" 1
  25100002 FV1 18.11.2025 02.12.2025 45274649 "Beta a.s." 25100002 "Řezivo do Slovenska" "" 1000 0 "" "" 0 0 0 0 1000 1000 E2 0
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Zaklad0 CelkZak0 Ex Poznamka Denik
  2510001 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "Spojovací materiál" 500 500 25.11.2025 1 413.22 86.78 413.22 86.78 0 0 "" "Dodávka na sklad" 4
  2510002 FP 26.11.2025 26.11.2025 24.11.2025 27082440 "Gama s.r.o." 2510002 "Pojištění skladu" 500 0 "" "" 0 0 0 0 500 500 D2 "" 0

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."

expect table poh1 doklad=25100002 ex zakladosv zaklad0 zakzalosv zakzal0 zakzalosvc zakzal0c
  E2 1000.00 0.00 1000.00 0.00 1000.00 0.00
expect table zav1 doklad=2510002 ex zakladosv zaklad0 zakzalosv zakzal0 zakzalosvc zakzal0c
  D2 500.00 0.00 500.00 0.00 500.00 0.00

# The totals of the issued invoices put the supply among the exempt ones, none at 0 %.
open Poh1
press "Součty"
expect totals "Osvobozeno od daně" "1 000,00" "0,00" "1 000,00" ""
expect totals "Sazba 0%" "0,00" "0,00" "0,00" ""
screenshot predecessor-exempt-remaining-bases
press "OK"
