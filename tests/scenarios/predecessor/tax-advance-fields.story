# The tax advances decide which invoice draws which of them, and how much: a table of them without one of the fields
# that decide it refuses the whole run, naming the table and the field, and the company stays as it was.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpDokl CerpKc Ex
  DZV2 FP 01.11.2025 V 27082440 "Gama s.r.o." 2602 826.45 173.55 1000 03.11.2025 15.11.2025 "" 605 DZ
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Mena Kurz Castka Kcs ZaplKcs Zaklad23 Dan23 CelkZak22 CelkDan22 ZaloKc ZaloZak22 ZaloDan22 DokladDz Denik
  2510012 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510012 "Šrouby" CZK 1 605 605 0 1000 210 500 105 605 500 105 DZV2 0
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table danzal doklad kcs cerpkcs
  DZV2 1000.00 605.00
expect table zav1dz dokladfa dokladdz kc
  2510012 DZV2 605.00

# Without the amount drawn, the run is refused; the window keeps its choice of no cleaning.
given predecessor-file $TMP/PEL/DATA/DZ1.DBF Dz1 without CerpKc
  Doklad Druh Datum PV IcoOdb NazOdb Variabil ZaloZak22 ZaloDan22 ZaloKc ZaloDat Splatnost CerpDokl Ex
  DZV2 FP 01.11.2025 V 27082440 "Gama s.r.o." 2602 826.45 173.55 1000 03.11.2025 15.11.2025 "" DZ
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Tabulce Dz1 předchůdce chybí pole CerpKc, bez kterého nelze načíst Evidenci daňových záloh."
expect message "Data nebyla načtena, firma zůstala beze změny."
expect table danzal doklad kcs cerpkcs
  DZV2 1000.00 605.00
expect table zav1dz dokladfa dokladdz kc
  2510012 DZV2 605.00
