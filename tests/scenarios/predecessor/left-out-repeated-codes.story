# A code that comes twice in a code list is stored once: the first record of it is taken, and each later one is left
# out and named by its place, so that a document's code means one record. A cost centre and a document kind.
include pelmar-company.steps
given predecessor-file $TMP/PEL/DATA/STREDISK.DBF Stredisk
  Klic Nazev
  100 "Pila"
  200 "Truhlárna"
  100 "Pila podruhé"
given predecessor-file $TMP/PEL/DATA/DOKLADY.DBF Doklady
  Klic Skupina Nazev DanMd DanD
  FV1 FV "Vydané faktury" 311000 343000
  FP FP "Přijaté faktury" 343000 321000
  FV1 FV "Vydané faktury podruhé" 311100 343100
  PP PP "Pokladní příjmy" "" ""
  BV BV "Bankovní výdaje" "" ""
  INT IN "Interní doklady" "" ""

open prevod
type "Zadejte cestu ke zdrojovým datům:" $TMP/PEL/CONFIG.DBF
choose "PELMAR 9.24"
untick "vyčistit soubory jako při roční závěrce"
press OK
answer "Opravdu si přejete zahájit načítání dat ze systému PELMAR 9.24 ?" Ano
expect message "Po načtení dat zůstaly tyto nesrovnalosti:\nTyto záznamy nebyly převzaty, protože je nelze uložit tak, jak přišly:\nSeznam středisek, kód 100 (záznam 3): Tento kód je v souboru vícekrát!\nDokladová řada, druh FV1 (záznam 3): Tento druh dokladu je v souboru vícekrát!\n"
expect message "Načítání dat bylo ukončeno."
expect message "Nezapomeňte nyní provést Import skladů PELMAR/LANTRA."
expect setting cVrkPelmarLantra PELMARS
expect table cisstred stred nazev
  100 Pila
  200 Truhlárna
expect table cisdokl prihrano=ne druh nazev
  FV1 "Vydané faktury"
  FP  "Přijaté faktury"
  PP  "Pokladní příjmy"
  BV  "Bankovní výdaje"
  INT "Interní doklady"
