# A journal line on an account that the chart of accounts lists but the predecessor's accounts file lacks comes over
# as the predecessor posted it: the journal window lets such a line stand, and so does the take-over.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/OSNOVA.DBF Osnova
  Klic Nazev
  211000 Pokladna
  221000 "Bankovní účty"
  311000 Odběratelé
  321000 Dodavatelé
  331000 Zaměstnanci
  343000 "Daň z přidané hodnoty"
  379000 "Jiné závazky"
  411000 "Základní kapitál"
  504000 "Prodané zboží"
  518000 "Ostatní služby"
  518500 "Nájemné"
  521000 "Mzdové náklady"
  604000 "Tržby za zboží"
given predecessor-file $TMP/PEL/DATA/UCT2.DBF Uct2
  Datum Druh Doklad Md D Kcs Sloz Firma Obsah
  15.11.2025 FV1 25100001 311000 604000 1000 ne "Beta a.s." "Prodej řeziva"
  15.11.2025 FV1 25100001* 311000 343000 210 ne "Beta a.s." "Prodej řeziva"
  20.11.2025 PP POK250001 211000 311000 1210 ne "Beta a.s." "Úhrada faktury"
  22.11.2025 FP 2510001 504000 321000 500 ne "Gama s.r.o." "Nákup spojovacího materiálu"
  25.11.2025 BV 1 321000 221000 500 ne "Gama s.r.o." "Platba dodavateli"
  31.12.2025 INT 12 518500 379000 300 ne "" "Nájem prosinec"
  30.11.2025 INT M-11/2025 521000 331000 2000 ne "" "Mzdy listopad"

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Dokladová řada, druh"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table uct2 doklad=12 druh doklad kcs
  INT 12 300.00
expect table uct2r md=518500 md d kcs
  518500 379000 300.00
expect table uct1 ucet=379000 ucet d12 dkon
  379000 300.00 300.00
