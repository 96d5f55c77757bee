# A batch of the other system with an invoice whose customer and variable symbol the register already holds is refused
# whole: the error list names it, and its neighbours are not stored either.
include company.steps
setting cVrkPrenosAdr "$TMP"
given invoice doklad=26100001 variabil=7002 druh=FV datum=2.3.2026 vystavena=2.3.2026 uskut=2.3.2026 splatnost=16.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." foruhr=Příkazem
  kcs dan
  500 0
given table-file $TMP/davka/POH1.DBF poh1
  doklad druh icoodb nazodb variabil kcs zaklad0 vystavena splatnost uskut
  K1 FV 25063677 "Alfa s.r.o." 7001 1000 1000 09.03.2026 23.03.2026 09.03.2026
  K2 FV 25063677 "Alfa s.r.o." 7002  500  500 09.03.2026 23.03.2026 09.03.2026
open Poh1
right-click "Přihrání ze souboru"
choose "Dávka faktur ve složce (POH1.DBF a faktur.dbf)"
press "OK"
file "$TMP/davka"
expect message "Chyby při načtení" "K2 DUP: duplicita IČ 25063677 VS 7002" "Dávka vydaných faktur nebyla přihrána."
expect table poh1 variabil
  7002
