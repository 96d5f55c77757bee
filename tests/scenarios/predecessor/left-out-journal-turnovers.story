# A journal document whose date is no date is left out. The accounts' turnovers are those of the journal taken, and
# the list says which accounts no longer hold what the predecessor's accounts file gave them.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/UCT2.DBF Uct2
  Datum Druh Doklad Md D Kcs Sloz Firma Obsah
  15.11.2025 FV1 25100001 311000 604000 1000 ne "Beta a.s." "Prodej řeziva"
  15.11.2025 FV1 25100001* 311000 343000 210 ne "Beta a.s." "Prodej řeziva"
  20.11.2025 PP POK250001 211000 311000 1210 ne "Beta a.s." "Úhrada faktury"
  22.11.2025 FP 2510001 504000 321000 500 ne "Gama s.r.o." "Nákup spojovacího materiálu"
  25.11.2025 BV 1 321000 221000 500 ne "Gama s.r.o." "Platba dodavateli"
  20251245 INT 12 518000 379000 300 ne "" "Nájem prosinec"
  30.11.2025 INT M-11/2025 521000 331000 2000 ne "" "Mzdy listopad"

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot review2-left-out-journal
expect message "12" "20251245"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table uct1 ucet=379000 ucet dkon
  379000 0.00
expect table uct1 ucet=518000 ucet mdkon
  518000 0.00
