# A package's invoice without a customer arrives as the other installation saved it, with no question: the question
# whether to go on without a customer, whose default is No, is the invoice window's.
given invoice doklad=26100001 variabil=26100001 druh=FV datum=2.3.2026 vystavena=2.3.2026 uskut=2.3.2026 splatnost=16.3.2026 nazodb="Hotovostní prodej" foruhr=Příkazem
  kcs dan
  1000 21
given file $TMP/faktury/obsah.txt
  Faktury
open Poh1
press "Uložení do souboru"
file $TMP/faktury
expect message "Počet uložených záznamů: 1"

company
open Poh1
press "Přihrání ze souboru"
file $TMP/faktury
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh1 doklad icoodb nazodb kcs
  26100001 "" "Hotovostní prodej" 1210.00
