# A received invoice whose note its memo file does not hold is left out; its line in the closing list should name the
# table and the field as the list's other lines do ("Zav1, údaj poznamka: ..."), as its neighbour's line does for a
# note that holds a NUL. The first note's pointer names block 999, past the end of the memo file.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/ZAV1.DBF Zav1
  Doklad Druh Datum Dosla Uskut Icodod Nazdod Variabil Predmet Kcs ZaplKcs Zaplaceno ZaplDok Zaklad23 Dan23 CelkZak22 CelkDan22 Poznamka Denik
  2510001 FP 22.11.2025 22.11.2025 20.11.2025 27082440 "Gama s.r.o." 2510001 "Material" 500 500 25.11.2025 1 413.22 86.78 413.22 86.78 "Poznamka jedna" 4
  2510002 FP 23.11.2025 23.11.2025 21.11.2025 27082440 "Gama s.r.o." 2510002 "Hrebiky" 121 0 "" "" 100 21 100 21 "Dodal pan Novak" 0
  2510003 FP 24.11.2025 24.11.2025 22.11.2025 27082440 "Gama s.r.o." 2510003 "Doprava" 121 0 "" "" 100 21 100 21 "Poznamka tri" 0
spoil file $TMP/PEL/DATA/ZAV1.DBF at 2143 E7 03 00 00
spoil file $TMP/PEL/DATA/ZAV1.FPT at 656 00

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Evidence přijatých faktur, doklad 2510003: Zav1, údaj poznamka: text obsahuje řídicí znak s kódem 0." "Evidence přijatých faktur, doklad 2510001: Zav1, údaj poznamka:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
