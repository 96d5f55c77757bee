# The tax offices are the program's own list, which the predecessor does not supply: the take-over counts their step
# after the partners and the postal codes, and leaves the list as the company had it.
include pelmar-company.steps
given cisfu finurad="Finanční úřad pro Středočeský kraj" region="Územní pracoviště v Mělníku" cislofu=461 c_pracufo=2107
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
  "Načítám Číselník organizací..."
  "Čistím Číselník PSČ..." 100
  "Naplňuji Číselník finančních úřadů..." 100
  "Načítám Evidenci zakázek..."
expect table cisfu cislofu=461 finurad region c_pracufo
  "Finanční úřad pro Středočeský kraj" "Územní pracoviště v Mělníku" 2107
