# A partner's name that holds a control character is refused by the package's import, so it is not written either:
# the write is refused, naming the partner and the field, and no file of the package is left behind.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisico ico=45274649 nazev="Beta\ra.s."
given file $TMP/partners/obsah.txt
  Firmy
open CisIco
press "Uložení do souboru"
file $TMP/partners
expect message 45274649 "Název" not "Počet uložených záznamů"

company
open CisIco
press "Přihrání ze souboru"
file $TMP/partners
answer "Přejete si provést import souborů?" Ano
expect message "Zdrojový soubor nebyl nalezen, data nebudou přihrána!"
expect message "Import souborů nebyl úspěšný."
expect table cisico ico=45274649 nazev
