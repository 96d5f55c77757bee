# A journal record takes its period from the month of its date, and one without a date the period "00".
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/UCT2.DBF Uct2
  Datum Druh Doklad Md D Kcs Sloz Firma Obsah
  15.11.2025 INT 11 518500 379000 300 ne "" "Nájem listopad"
  "" INT 12 518500 379000 300 ne "" "Nájem prosinec"
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table uct2 doklad=12 doklad obdobi
  12 00
