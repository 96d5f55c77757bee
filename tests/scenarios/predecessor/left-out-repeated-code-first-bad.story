# A code that comes twice in a code list, the first of the two with a name that cannot be stored as it came. The first
# is left out for its name; the second is then the only one of that code that can be stored, and is taken.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/STREDISK.DBF Stredisk
  Klic Nazev
  100 "Pila\nstará"
  200 "Truhlárna"
  100 "Pila"

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nSeznam středisek, kód 100: "
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect table cisstred stred nazev
  200 Truhlárna
  100 Pila
