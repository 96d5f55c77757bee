# A new invoice begun on one working date and saved on a later one is not saved at once: its entry date becomes the
# working date and each of its other dates moves by as many days, with no message; the user sees the dates and saves
# again, and the invoice is stored with them.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
date 3.3.2026
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type icoodb 25063677
type vystavena 2.3.2026
type uskut 1.3.2026
type pripad 28.2.2026
type splatnost 20.3.2026
page "Řádky"
press "Nový řádek"
type kcs 1000
date 5.3.2026
press "Uložení zápisu"
expect table poh1 doklad
page "Faktura"
expect datum 05.03.2026
expect vystavena 04.03.2026
expect uskut 03.03.2026
expect pripad 02.03.2026
expect splatnost 22.03.2026
screenshot working-date-shift
press "Uložení zápisu"
expect table poh1 datum vystavena uskut pripad splatnost
  5.3.2026 4.3.2026 3.3.2026 2.3.2026 22.3.2026
