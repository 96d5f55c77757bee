# A transfer package, shown on the cost centres.
given cisstred stred=10 nazev="Dílna"
given cisstred stred=20 nazev="Účtárna"
open CisStred
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 2"
press "Uložení do souboru"
file $TMP
answer "Přepsat je?" Ne

# In another company the same ids are taken. Of two equal centres the present one stays.
company
given cisstred stred=20 nazev="Sklad"
given cisstred stred=30 nazev="Prodejna"
open CisStred
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect list "Středisko" "Název"
  10 Dílna
  20 Sklad
  30 Prodejna
expect current "Středisko" 10

# A package that is missing or damaged changes nothing, even when it was to replace everything.
setting nVrkPrihrej44 15
press "Přihrání ze souboru"
file $HERE
answer "Přejete si provést import souborů?" Ano
expect message "povinný(é) soubor(y): cisstred.DBF!"
expect message "Import souborů nebyl úspěšný."
given file $TMP/damaged/CISSTRED.dbf
  no table
press "Přihrání ze souboru"
file $TMP/damaged
answer "Přejete si provést import souborů?" Ano
expect message "Soubor CISSTRED.dbf je poškozený"
expect message "Import souborů nebyl úspěšný."

# Nor does an import that fails halfway.
fail statement 8
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Na disku není místo."
expect message "Import souborů nebyl úspěšný."
expect table cisstred stred nazev
  20 Sklad
  30 Prodejna
  10 Dílna

# The payroll product has no options for the centres, and asks. Storno ends the import before a folder is asked for.
setting cNazevProduktu "Kolt MZD"
press "Přihrání ze souboru"
answer "Vymazat původní záznamy?" Storno
expect table cisstred stred nazev
  20 Sklad
  30 Prodejna
  10 Dílna
press "Přihrání ze souboru"
answer "Vymazat původní záznamy?" Ano
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect list "Středisko" "Název"
  10 Dílna
  20 Účtárna

user Čtenář 10
open CisStred
expect disabled "Přihrání ze souboru"
