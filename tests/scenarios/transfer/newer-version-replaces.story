# A package that carries a newer version of an invoice replaces the one here, whatever this company's own rules of
# editing it would say: of a closed period, registered as a sale, of another branch, dated before the working month
# and imported by a user who could not edit it by hand.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=2.1.2026 vystavena=2.1.2026 uskut=2.1.2026 splatnost=16.1.2026 icoodb=25063677 nazodb="Alfa s.r.o." foruhr=Příkazem
  kcs dan
  1000 21
given file $TMP/faktury/obsah.txt
  Faktury
open Poh1
press "Uložení do souboru"
file $TMP/faktury
expect message "Počet uložených záznamů: 1"

company
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=2.1.2026 vystavena=2.1.2026 uskut=2.1.2026 splatnost=16.1.2026 icoodb=25063677 nazodb="Alfa s.r.o." foruhr=Příkazem stara=ano eet=ano id_eet=7 pobocka=2
  kcs dan
  800 21
setting nVrkPrihrej15 12
user Referent 50
open Poh1
press "Oprava faktury"
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
press "Přihrání ze souboru"
file $TMP/faktury
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh1 doklad kcs stara eet
  26100001 1210.00 ne ne
