# A batch of the other system with one invoice of a kind outside the issued invoices is refused whole: the error list
# names that invoice's kind, and not one invoice of the batch is stored, its sound neighbours neither.
include company.steps
setting cVrkPrenosAdr "$TMP"
given table-file $TMP/davka/POH1.DBF poh1
  doklad druh icoodb nazodb variabil kcs zaklad0 vystavena splatnost uskut
  K1 FV 25063677 "Alfa s.r.o." 7001 1000 1000 09.03.2026 23.03.2026 09.03.2026
  K2 FP 25063677 "Alfa s.r.o." 7002  500  500 09.03.2026 23.03.2026 09.03.2026
  K3 FV 25063677 "Alfa s.r.o." 7003  300  300 09.03.2026 23.03.2026 09.03.2026
open Poh1
right-click "Přihrání ze souboru"
choose "Dávka faktur ve složce (POH1.DBF a faktur.dbf)"
press "OK"
file "$TMP/davka"
expect message "Chyby při načtení" "K2 DD: FP" "není v číselníku" "Dávka vydaných faktur nebyla přihrána."
expect table poh1 variabil
