# A partner's name that the package's code page cannot carry (Greek letters and an emoji, as the e-shop gave them) is
# not written as question marks: the write is refused, naming the partner and the field, and no file of the package
# is left behind, so that nothing can be read back from it: not even of the partners before him, of whom more were
# written than the package writes at a time.
given cisico ico=25063677 nazev="Alfa s.r.o."
generate partners 600
given cisico ico=45274649 nazev="Βήτα 😀 s.r.o."
given cisicok kontakt="Novák Petr" jmeno=Petr prijmeni=Novák
given file $TMP/partners/obsah.txt
  Firmy
open CisIco
press "Uložení do souboru"
file $TMP/partners
screenshot transfer-name-outside-code-page
expect message 45274649 "Název" not "Počet uložených záznamů"
# The folder holds no file of the package: saving again asks nothing of files of an earlier transfer.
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
