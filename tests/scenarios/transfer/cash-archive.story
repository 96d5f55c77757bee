# Cash documents of the archive move into the archive of another company, and stay out of its current cash book.
menu "Pokladna" "Archiv" "Pokladní deník"
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Č.dokladu" A2025001
type "Druh" PP
type zaklad0 500
press "Uložení zápisu"
given file $TMP/archive/obsah.txt
  Archiv
given file $TMP/unposted/obsah.txt
  Archiv
page "Přehled"
press "Uložení do souboru"
file $TMP/archive
expect message "Počet uložených záznamů: 1"
press "Uložení do souboru"
file $TMP/unposted
expect message "Počet uložených záznamů: 1"
spoil file $TMP/unposted/uct2.DBF away

company
open Poklad
press "Přihrání ze souboru"
file $TMP/archive
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poklad doklad

# The archive takes its documents only with their journal.
menu "Pokladna" "Archiv" "Pokladní deník"
press "Přihrání ze souboru"
file $TMP/unposted
answer "Přejete si provést import souborů?" Ano
expect message "povinný(é) soubor(y): uct2.DBF!"
expect message "Import souborů nebyl úspěšný."
press "Přihrání ze souboru"
file $TMP/archive
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poklad doklad archiv stara kcs
  A2025001 ano ano 500.00
expect table uct2c doklad kcs
  A2025001 500.00
expect table uct2rc md d kcs
  211000 602000 500.00
expect table uct2 doklad
expect table pokladny uct prijem stav
  1 0.00 0.00
