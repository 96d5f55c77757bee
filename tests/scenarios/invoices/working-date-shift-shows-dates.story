# A new invoice saved from its rows on a later working date is not saved: its dates move, and the invoice's page,
# which shows them, comes up, so that the user sees the moved dates before saving again.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
date 3.3.2026
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type kcs 1000
date 5.3.2026
key Ctrl+S
expect table poh1 doklad
expect page "Faktura"
expect datum 05.03.2026
expect vystavena 05.03.2026
screenshot working-date-shift-from-rows
key Ctrl+S
expect table poh1 datum vystavena splatnost
  5.3.2026 5.3.2026 19.3.2026
