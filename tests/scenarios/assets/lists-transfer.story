# The asset classes and depreciation groups go to another company in transfer packages.
given file $TMP/skupiny/prázdný.txt
  -
given file $TMP/třídy/prázdný.txt
  -
given majsku skupina=Z7 nazev="Zrychlené, vlastní" doba=7 zpvypoctu=2 sazba1=7 sazba2=8 sazba_z=7
given majtri trida=40 nazev="Vlastní třída" typ=2 odpdr=ODP
open MajSku
press "Uložení do souboru"
file $TMP/skupiny
expect message "Počet uložených záznamů: 18"
open MajTri
press "Uložení do souboru"
file $TMP/třídy
expect message "Počet uložených záznamů: 9"
company
open MajSku
press "Přihrání ze souboru"
file $TMP/skupiny
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table majsku skupina=Z7 nazev doba zpvypoctu sazba2
  "Zrychlené, vlastní" 7 2 8.00
open MajTri
press "Přihrání ze souboru"
file $TMP/třídy
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table majtri trida=40 nazev typ odpdr
  "Vlastní třída" 2 ODP
