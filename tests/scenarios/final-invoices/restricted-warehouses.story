# A user who may issue only from some warehouses is offered the advance invoices of those warehouses alone, their
# codes compared whole, and the picker offers no way to write or change an advance invoice.
setting lVrkOdpDleFak ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given cisskl sklad=10 nazev="Sklad Brno"
given cisskl sklad=11 nazev="Sklad Ostrava"
given poh3 doklad=26200001 variabil=26200001 typfa=1 sklad=1 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1 datum=2.3.2026 vystavena=2.3.2026
given poh3 doklad=26200002 variabil=26200002 typfa=1 sklad=10 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1 datum=3.3.2026 vystavena=3.3.2026
given poh3 doklad=26200003 variabil=26200003 typfa=1 sklad=11 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1 datum=4.3.2026 vystavena=4.3.2026
user skladnik 100
setting nVrkSkladyV 2
setting cVrkSkladyV 10,11
open Fak1
press "Nová faktura"
choose "dle zálohové faktury"
press "OK"
expect list "Č.faktury"
  26200002
  26200003
expect hidden "Nová faktura" "Oprava faktury" "Vymazání faktury"
screenshot restricted-advance-pick
press "Storno"

# Where the invoice does not write stock off, its warehouse binds nobody, and every advance invoice is offered.
setting lVrkOdpDleFak ne
press "Nová faktura"
choose "dle zálohové faktury"
press "OK"
expect list "Č.faktury"
  26200001
  26200002
  26200003
press "Storno"
