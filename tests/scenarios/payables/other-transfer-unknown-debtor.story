# Other receivables arrive from a package as the other installation saved them: a debtor whom this company's partners
# lack does not keep the package out, though the window here would refuse him, and no partner is added for him.
include other-debts.steps
given file $TMP/receivables/obsah.txt
  Pohledávky
open Poh2
press "Uložení do souboru"
file $TMP/receivables
expect message "Počet uložených záznamů: 1"

company sqlite
open Poh2
press "Přihrání ze souboru"
file $TMP/receivables
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh2 doklad ico kdo kcs
  26400001 25063677 "Alfa s.r.o." 1000.00
expect table cisico ico=25063677 ico
