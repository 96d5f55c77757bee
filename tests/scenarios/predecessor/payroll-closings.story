# The payroll closings are emptied after the off-balance records, and made anew from the journal: an entry that no
# register claims is a monthly closing when its number, nine characters or more, begins with "M-". Its month is the
# number's third and fourth character, its year what follows the slash, a year of two digits, also one followed by
# more, being of this century. A shorter number is a general accounting document's.
include pelmar-company.steps
given mzd6 doklad=M-01/2026 kcs=900
given predecessor-file $TMP/PEL/DATA/UCT2.DBF Uct2
  Datum Druh Doklad Md D Kcs Sloz Firma Obsah
  15.11.2025 FV1 25100001 311000 604000 1000 ne "Beta a.s." "Prodej řeziva"
  15.11.2025 FV1 25100001* 311000 343000 210 ne "Beta a.s." "Prodej řeziva"
  20.11.2025 PP POK250001 211000 311000 1210 ne "Beta a.s." "Úhrada faktury"
  22.11.2025 FP 2510001 504000 321000 500 ne "Gama s.r.o." "Nákup spojovacího materiálu"
  25.11.2025 BV 1 321000 221000 500 ne "Gama s.r.o." "Platba dodavateli"
  31.12.2025 INT M-12/2025 518000 379000 300 ne "" "Mzdy prosinec"
  30.11.2025 INT M-11/24/01 521000 331000 2000 ne "" "Doplatek mezd"
  31.12.2025 INT M-1/25 521000 331000 0 ne "" "Oprava mezd"
open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect progress
  "Čistím Evidenci podrozvahy..." 100
  "Čistím Evidenci měsíčních mzdových závěrek..." 0
  "Čistím Evidenci měsíčních mzdových závěrek..." 100
  "Načítám Pokladny..."

expect table mzd6 doklad mesic rok datzaver kcs obsah
  M-12/2025  12 2025 31.12.2025  300.00 "Mzdy prosinec"
  M-11/24/01 11 2024 30.11.2025 2000.00 "Doplatek mezd"
expect table uct5 doklad pv kcs zaklad0
  M-1/25 N 0.00 0.00
expect table uct2 druh=INT doklad zdroj
  M-12/2025  "Měsíční závěrka mezd"
  M-11/24/01 "Měsíční závěrka mezd"
  M-1/25     "Všeobecné účetní doklady"
