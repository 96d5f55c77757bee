# The predecessor's releases before 9.17 keep no whole bases beside what the deducted advances took, and their tables
# of invoices have no bases after the advances. The register keeps them, so they are computed as the books compute
# them, the bases less the deducted advances, in crowns and in the invoice's currency; the closing list says so.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/POH1.DBF Poh1
  Doklad Druh Datum Splatnost Icoodb Nazodb Variabil Predmet Zakazka Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 Zaklad0 Ex Denik
  25100001 FV1 15.11.2025 29.11.2025 45274649 "Beta a.s." 25100001 "Prodej řeziva" Z001 1210 1210 20.11.2025 POK250001 1000 210 0 "" 1
  25100002 FV1 18.11.2025 02.12.2025 45274649 "Beta a.s." 25100002 "Řezivo do Slovenska" "" 1000 0 "" "" 0 0 1000 E2 0
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 Ex Poznamka Denik
  2510001 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "Spojovací materiál" 500 500 25.11.2025 1 413.22 86.78 "" "Dodávka na sklad" 4
change predecessor-file $TMP/PEL/CONFIG.DBF
  ver_data
  916

run importer "Pelmar 9.16" $TMP/PEL/CONFIG.DBF
answer "Opravdu si přejete zahájit načítání dat ze systému Pelmar 9.16 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dopočteno, protože to tabulky předchůdce nemají:" "Evidence vydaných faktur" "Poh1" "ZakZal22" "Evidence přijatých faktur" "Zav1"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů 2006.2."

expect table poh1 doklad zaklad22 zakzal22 zakzal22c zakladosv zakzalosv zakzalosvc zakzal0
  25100001 1000.00 1000.00 1000.00    0.00    0.00    0.00 0.00
  25100002    0.00    0.00    0.00 1000.00 1000.00 1000.00 0.00
expect table zav1 doklad zaklad22 zakzal22 zakzal22c
  2510001 413.22 413.22 413.22
