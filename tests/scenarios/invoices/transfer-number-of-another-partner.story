# An invoice of a package whose number this installation holds for another customer's invoice is not taken, and the
# user is told which and why; the package's other invoice goes in.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include invoice.steps
include invoice.steps
expect table poh1 doklad icoodb kcs
  26100001 25063677 1210.00
  26100002 25063677 1210.00
given file $TMP/faktury/obsah.txt
  Faktury
press "Uložení do souboru"
file $TMP/faktury
expect message "Počet uložených záznamů: 2"

company
given cisico ico=12345679 nazev="Beta s.r.o." splatdnu=14
given invoice doklad=26100001 variabil=26100001 druh=FV datum=2.3.2026 vystavena=2.3.2026 uskut=2.3.2026 splatnost=16.3.2026 icoodb=12345679 nazodb="Beta s.r.o." foruhr=Příkazem
  kcs dan
  800 21
open Poh1
press "Přihrání ze souboru"
file $TMP/faktury
answer "Přejete si provést import souborů?" Ano
screenshot transfer-number-of-another-partner
expect shown "Počet nalezených chyb: 1" "Faktura 26100001 nebyla načtena" "Beta s.r.o."
press "OK"
expect message "Import souborů byl dokončený."
expect table poh1 doklad icoodb kcs
  26100001 12345679  968.00
  26100002 25063677 1210.00
