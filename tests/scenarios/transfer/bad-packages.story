# A package that fails halfway or is damaged changes nothing in the company, and the message names the file.
include ../cash/invoice.steps
given file $TMP/good/obsah.txt
  Faktury
given file $TMP/cut/obsah.txt
  Faktury
given file $TMP/memo/obsah.txt
  Faktury
given file $TMP/lying/obsah.txt
  Faktury
given file $TMP/other/obsah.txt
  Faktury
given file $TMP/marked/obsah.txt
  Faktury
open Poh1
press "Uložení do souboru"
file $TMP/good
expect message "Počet uložených záznamů: 1"
press "Uložení do souboru"
file $TMP/cut
expect message "Počet uložených záznamů: 1"
press "Uložení do souboru"
file $TMP/memo
expect message "Počet uložených záznamů: 1"
press "Uložení do souboru"
file $TMP/lying
expect message "Počet uložených záznamů: 1"
press "Uložení do souboru"
file $TMP/other
expect message "Počet uložených záznamů: 1"
press "Uložení do souboru"
file $TMP/marked
expect message "Počet uložených záznamů: 1"

# The other company has an invoice and its journal document, and the package is to replace them.
company
given cisico ico=45274649 nazev="Beta a.s."
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type icoodb 45274649
page "Řádky"
press "Nový řádek"
type "Text" "Poradenství"
type kcs 2000
press "Uložení zápisu"
setting nVrkPrihrej15 13

# The disk fills up after the present invoice is gone and the new one is half written.
fail statement 30
press "Přihrání ze souboru"
file $TMP/good
answer "Přejete si provést import souborů?" Ano
expect message "Na disku není místo."
expect message "Import souborů nebyl úspěšný."
# Or at its very last write, when the replaced invoice's attachments are let go.
fail statement 54
press "Přihrání ze souboru"
file $TMP/good
answer "Přejete si provést import souborů?" Ano
expect message "Na disku není místo."
expect message "Import souborů nebyl úspěšný."
expect table poh1 doklad icoodb kcs
  26100001 45274649 2420.00

spoil file $TMP/cut/poh1r.DBF cut 10
press "Přihrání ze souboru"
file $TMP/cut
answer "Přejete si provést import souborů?" Ano
expect message "Soubor poh1r.DBF je poškozený"
expect message "Import souborů nebyl úspěšný."

spoil file $TMP/memo/poh1.FPT away
press "Přihrání ze souboru"
file $TMP/memo
answer "Přejete si provést import souborů?" Ano
expect message "K souboru poh1.DBF chybí soubor poznámek poh1.FPT."
expect message "Import souborů nebyl úspěšný."

# A record marked neither as live nor as deleted: the table is damaged, not its record alive.
given table-file $TMP/marked/poh1r.DBF poh1r
  id id_hlava kcs
  1  1        12100
spoil file $TMP/marked/poh1r.DBF at 392 58
press "Přihrání ze souboru"
file $TMP/marked
answer "Přejete si provést import souborů?" Ano
screenshot transfer-record-mark
expect message "Soubor poh1r.DBF je poškozený: záznam 1 nemá platnou značku smazání."
expect message "Import souborů nebyl úspěšný."

# The header says that a record is far longer than its fields.
spoil file $TMP/lying/poh1.DBF at 10 FF 7F
press "Přihrání ze souboru"
file $TMP/lying
answer "Přejete si provést import souborů?" Ano
expect message "Soubor poh1.DBF je poškozený"
expect message "Import souborů nebyl úspěšný."

# Journal documents under the name of the invoice rows.
given table-file $TMP/other/poh1r.DBF uct2
  id doklad kcs
  1 26100001 12100
press "Přihrání ze souboru"
file $TMP/other
answer "Přejete si provést import souborů?" Ano
expect message "Soubor poh1r.DBF nepatří k této evidenci: chybí v něm pole id_hlava."
expect message "Import souborů nebyl úspěšný."

# A bank package has none of the invoices' files.
page "Přehled"
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "povinný(é) soubor(y): poh1.DBF, poh1r.DBF!"
expect message "Import souborů nebyl úspěšný."

expect table poh1 doklad icoodb kcs zaplaceno
  26100001 45274649 2420.00 ne
expect table uct2 doklad kcs
  26100001 2420.00
expect table uct2r md d kcs
  311000 602000 2000.00
  311000 343021  420.00
