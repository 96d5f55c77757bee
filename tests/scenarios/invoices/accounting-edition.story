# The accounting edition keeps no stock and no jobs: invoicing offers the text invoice alone, whose prices may include
# VAT as the dialog says. In the full edition, where the warehouses do not decide the type of price, the dialog
# leaves the VAT method of a text invoice to its defaults.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
setting lVrkSklTypCeny ne
open Fak1
press "Nová faktura"
choose "textová faktura"
expect disabled "Ceny včetně DPH"
press "Storno"
setting llParKoltUcto ano
restart
open Fak1
press "Nová faktura"
expect hidden "dle skladové karty" "dle dodacího listu" "dle zálohové faktury" "dle zakázky"
expect enabled "Ceny včetně DPH"
tick "Ceny včetně DPH"
screenshot accounting-edition-types
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type kcs 1210
press "Uložení zápisu"
expect table poh1 typfa lsdph zaklad22 dan22 kcs
  2 ano 1000.00 210.00 1210.00
