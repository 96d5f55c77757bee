# The predecessor's general accounting documents come over from its own register, each with its VAT of the older
# layout in the basic-rate slot and linked to the journal entry that posted it, dated by that entry's accounting
# case. A payroll closing's number marks a document that the run makes from the journal instead; a shorter number that
# only begins like one is a general document. The journal entry of a document taken so is its own, and no second
# document is made of it.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/UCT5.DBF Uct5
  Doklad Druh Datum Pv Kdo Obsah Kcs Zaklad0 Zaklad23 Dan23 Denik
  12        INT 30.12.2025 V Pronajímatel "Nájem prosinec"  300  300    0   0 6
  M-11/2025 INT 30.11.2025 N ""           "Mzdy listopad"  2000 2000    0   0 7
  M-1/25    INT 15.12.2025 N ""           "Oprava"           50   50    0   0 0
  13        INT 20.12.2025 P "Beta a.s."  "Přefakturace"   1210    0 1000 210 0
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
  "Čistím Daňové přiznání..." 100
  "Čistím Evidenci všeobecných účetních dokladů..." 0
  "Načítám Evidenci všeobecných účetních dokladů..."
  "Čistím Evidenci všeobecných účetních dokladů..." 100
  "Čistím Seznam podrozvahových účtů..."

expect table uct5 doklad druh pv kdo obsah kcs zaklad0 zaklad22 dan22 datum uskut
  12     INT V Pronajímatel "Nájem prosinec"  300.00 300.00    0.00   0.00 30.12.2025 31.12.2025
  M-1/25 INT N ""           "Oprava"           50.00  50.00    0.00   0.00 15.12.2025 ""
  13     INT P "Beta a.s."  "Přefakturace"   1210.00   0.00 1000.00 210.00 20.12.2025 ""
expect table uct2 druh=INT doklad zdroj kcs
  12        "Všeobecné účetní doklady" 300.00
  M-11/2025 "Měsíční závěrka mezd"    2000.00
expect table mzd6 doklad mesic rok kcs
  M-11/2025 11 2025 2000.00

# The document taken over opens with the predecessor's posting.
open Uct5
page "Přehled"
row 1
page "Zaúčtování"
expect list "Má dáti" "Dal" "Kč"
  518000 379000 "300,00"
