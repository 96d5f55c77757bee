# A take-over refused for a fault of a table, not of one of its records, leaves nothing of the predecessor's settings
# behind, neither its print texts nor in the program: the next save of all settings, such as the wizard's own, stores
# the company's values.
include pelmar-company.steps
setting cVrkFirma "Původní firma s.r.o."
given cistexty kod=FAKZAH typ=1 text="Stará hlavička"
change predecessor-file $TMP/PEL/CONFIG.DBF
  FakZah1
  "Nová hlavička"
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1 without Kcs
  Doklad Druh Datum Icodod Nazdod ZaplKcs Denik
  2510005 FP 23.11.2025 27082440 "Gama s.r.o." 0 0
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Tabulce Zav1 předchůdce chybí pole Kcs, bez kterého nelze načíst Evidenci přijatých faktur."
expect message "Data nebyla načtena, firma zůstala beze změny."
open prevod
type "Zadejte cestu ke zdrojovým datům:" ""
press OK
expect message "Zdrojová data nebyla nalezena nebo neodpovídají požadovanému formátu."
press Storno
expect setting cVrkFirma "Původní firma s.r.o."
expect setting cVrkRok 2026
expect table cistexty kod=FAKZAH text
  "Stará hlavička"

# A stored choice that is no option of the wizard runs no importer and records no source.
setting cVrkConfigZdroje $TMP/PEL/CONFIG.DBF
setting nVrkFormatZdroje 23
open prevod
press OK
expect setting cVrkPelmarLantra ""
expect setting cVrkFirma "Původní firma s.r.o."

# Mended, the folder comes over; the question's default button starts the run.
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Icodod Nazdod Kcs ZaplKcs Denik
  2510005 FP 23.11.2025 27082440 "Gama s.r.o." 100 0 0
open prevod
choose "PELMAR 9.24"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Enter
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkFirma "Dřevo Vrba s.r.o."
expect setting cVrkPelmarLantra PELMARS
expect table cistexty kod=FAKZAH typ=1 text
  "Nová hlavička"
