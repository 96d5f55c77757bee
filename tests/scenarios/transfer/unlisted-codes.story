# A package's invoices arrive as the other installation saved them: an invoice of a centre and a job that this company
# does not list is taken with them beside its neighbour, though the invoice's window here would refuse both.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisstred stred=QQ nazev="Montáže"
given zak1 zakazka=Z9 popis="Stavba"
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 vystavena=1.3.2026 uskut=1.3.2026 splatnost=15.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." stred=QQ zakazka=Z9 foruhr=Příkazem
  kcs dan
  1000 21
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 vystavena=1.3.2026 uskut=1.3.2026 splatnost=15.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." foruhr=Příkazem
  kcs dan
  500 21
given file $TMP/faktury/obsah.txt
  Faktury
open Poh1
press "Uložení do souboru"
file $TMP/faktury
expect message "Počet uložených záznamů: 2"

company
open Poh1
press "Přihrání ze souboru"
file $TMP/faktury
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh1 doklad stred zakazka kcs
  26100001 QQ Z9 1210.00
  26100002 "" ""  605.00
