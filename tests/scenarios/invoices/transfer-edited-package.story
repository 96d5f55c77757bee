# A package whose rows do not make the amounts of their invoice, or whose row belongs to no invoice of it, is refused
# naming the invoice, and nothing of it is stored: not at other amounts, not its other invoice, not its customer.
# The same package with nothing changed in it goes in.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include invoice.steps
given file $TMP/bez-radku/obsah.txt
  Faktury
press "Uložení do souboru"
file $TMP/bez-radku
expect message "Počet uložených záznamů: 1"
include invoice.steps
given file $TMP/cizi-radek/obsah.txt
  Faktury
press "Uložení do souboru"
file $TMP/cizi-radek
expect message "Počet uložených záznamů: 2"
given file $TMP/radek-5000/obsah.txt
  Faktury
press "Uložení do souboru"
file $TMP/radek-5000
expect message "Počet uložených záznamů: 2"
given file $TMP/celkem-9999/obsah.txt
  Faktury
press "Uložení do souboru"
file $TMP/celkem-9999
expect message "Počet uložených záznamů: 2"
given file $TMP/beze-zmeny/obsah.txt
  Faktury
press "Uložení do souboru"
file $TMP/beze-zmeny
expect message "Počet uložených záznamů: 2"

# The only row of the invoice taken out; its row given to no invoice; a row of 5 000 under the invoice of 1 210; the
# invoice's total made 9 999. The last package is written again as it was.
given table-file $TMP/bez-radku/poh1r.DBF poh1r
  id id_hlava kcs
change predecessor-file $TMP/cizi-radek/poh1r.DBF id_hlava=1
  id_hlava
  99
change predecessor-file $TMP/radek-5000/poh1r.DBF id_hlava=1
  kcs
  5000
change predecessor-file $TMP/celkem-9999/poh1.DBF doklad=26100001
  kcs
  9999
change predecessor-file $TMP/beze-zmeny/poh1r.DBF id_hlava=1
  kcs
  1000

company
open Poh1
press "Přihrání ze souboru"
file $TMP/bez-radku
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen." 26100001
expect message "Import souborů nebyl úspěšný."
press "Přihrání ze souboru"
file $TMP/cizi-radek
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen." 26100001
expect message "Import souborů nebyl úspěšný."
press "Přihrání ze souboru"
file $TMP/radek-5000
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen." 26100001
expect message "Import souborů nebyl úspěšný."
press "Přihrání ze souboru"
file $TMP/celkem-9999
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen." 26100001
expect message "Import souborů nebyl úspěšný."
expect table poh1 doklad
expect table poh1r kcs
expect table cisico ico=25063677 nazev

press "Přihrání ze souboru"
file $TMP/beze-zmeny
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh1 doklad icoodb kcs
  26100001 25063677 1210.00
  26100002 25063677 1210.00
expect table poh1r kcs
  1000.00
  1000.00
