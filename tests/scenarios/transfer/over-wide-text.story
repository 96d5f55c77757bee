# An invoice of a package names a customer whom this company lacks by a name longer than a partner's card keeps (the
# invoice keeps 100 characters, the card 50): his card cannot be made with the name cut, so the package is refused,
# naming the field, and nothing of it is stored.
given invoice doklad=26100001 variabil=26100001 druh=FV datum=2.3.2026 vystavena=2.3.2026 uskut=2.3.2026 splatnost=16.3.2026 icoodb=45274649 nazodb="Velkoobchod se stavebninami, zahradní technikou a nářadím Morava" foruhr=Příkazem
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
expect message 26100001 Název
expect message "Import souborů nebyl úspěšný."
expect table poh1 doklad
expect table cisico ico=45274649 nazev
