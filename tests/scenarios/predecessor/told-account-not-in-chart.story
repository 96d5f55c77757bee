# A journal line on an account that neither the chart of accounts nor the predecessor's accounts file holds comes over
# as the predecessor posted it, and the accounts file gets the account's record so that its turnover is summed. The
# journal window refuses such a line at its next save, as long as the chart lacks the account: the list names the
# account as missing from the chart and says where to add it.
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
  521000 "Mzdové náklady"
  604000 "Tržby za zboží"
given predecessor-file $TMP/PEL/DATA/UCT1.DBF Uct1
  Klic MdPoc DPoc MdRok DRok
  211000 1000 0 1210 0
  221000 10000 0 0 700
  311000 0 0 1210 1210
  321000 0 0 500 500
  331000 0 0 0 2000
  343000 0 0 0 210
  411000 0 11000 0 0
  504000 0 0 500 0
  521000 0 0 2000 0
  604000 0 0 0 1000
given predecessor-file $TMP/PEL/DATA/UCT2.DBF Uct2
  Datum Druh Doklad Md D Kcs Sloz Firma Obsah
  15.11.2025 FV1 25100001 311000 604000 1000 ne "Beta a.s." "Prodej řeziva"
  15.11.2025 FV1 25100001* 311000 343000 210 ne "Beta a.s." "Prodej řeziva"
  20.11.2025 PP POK250001 211000 311000 1210 ne "Beta a.s." "Úhrada faktury"
  22.11.2025 FP 2510001 504000 321000 500 ne "Gama s.r.o." "Nákup spojovacího materiálu"
  25.11.2025 BV 1 321000 221000 500 ne "Gama s.r.o." "Platba dodavateli"
  31.12.2025 INT 12 518000 221000 200 ne "" "Nájem prosinec"
  30.11.2025 INT M-11/2025 521000 331000 2000 ne "" "Mzdy listopad"

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
screenshot predecessor-told-account-not-in-chart
expect message "Po načtení dat zůstaly tyto nesrovnalosti:" "Účtová osnova, účet 518000: Účetní deník na něj účtuje, ale Účtová osnova jej nemá. Doplňte jej do Účtové osnovy, než budete zápisy s ním znovu ukládat."
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
# The journal keeps the line as it was, and the chart stays as the predecessor kept it.
expect table uct2r md=518000 md d kcs
  518000 221000 200.00
expect table uctosn ucet=518000 ucet
expect table uct1 ucet=518000 ucet mdkon
  518000 200.00
