# A batch of the other system is held only to its kinds and its duplicates: an invoice of a centre that the centres do
# not list, and one of a customer whom the partners lack, go in as they came, where the invoice's window would refuse
# both. Without a price group in the batch no partner is added.
include company.steps
setting cVrkPrenosAdr "$TMP"
given table-file $TMP/davka/POH1.DBF poh1
  doklad druh icoodb nazodb variabil kcs zaklad0 vystavena splatnost uskut stred
  K1 FV 25063677 "Alfa s.r.o." 7001 1000 1000 09.03.2026 23.03.2026 09.03.2026 QQ
  K2 FV 45274649 "Beta a.s."   7002  500  500 09.03.2026 23.03.2026 09.03.2026 ""
open Poh1
right-click "Přihrání ze souboru"
choose "Dávka faktur ve složce (POH1.DBF a faktur.dbf)"
press "OK"
file "$TMP/davka"
expect table poh1 icoodb variabil stred kcs
  25063677 7001 QQ 1000.00
  45274649 7002 ""  500.00
expect table cisico ico=45274649 ico
