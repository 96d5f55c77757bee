# Advance invoices go to another installation in a package, and later their paid state follows them.
include advance.steps
given file $TMP/vydane/obsah.txt
  Zálohy
given file $TMP/zaplacene/obsah.txt
  Zálohy
page "Přehled"
press "Uložení do souboru"
file $TMP/vydane
expect message "Počet uložených záznamů: 1"
press "Zaplacení faktury v hotovosti"
press "OK"
expect table poh3 doklad zaplkcs zaplaceno
  26200001 12100.00 ano
press "Uložení do souboru"
file $TMP/zaplacene
expect message "Počet uložených záznamů: 1"

# The other installation does not know the customer yet.
company
open Poh3
press "Přihrání ze souboru"
file $TMP/vydane
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect list "Č.faktury" "Odběratel" "Zbývá Kč"
  26200001 "Alfa s.r.o." "12 100,00"
expect table poh3r nazev kcs
  "Záloha na stavební práce" 10000.00
expect table cisico ico censkup
  25063677 1
screenshot advance-transfer

# Only the paid state and the payments are taken over; the package's record does not come a second time.
press "Aktualizace údajů o zaplacení"
file $TMP/zaplacene
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh3 doklad zaplkcs zaplaceno
  26200001 12100.00 ano
expect table poh3p zaplzpusob zaplkcs
  Pokladna 12100.00
expect table poklad
