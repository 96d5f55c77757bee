# The right click of the import button chooses what to import: a transfer package or the tables of another system. A
# batch of the one system goes in without a closing message; invoices without rows keep the breakdown of their header.
include company.steps
setting cVrkPrenosAdr "$TMP"
given table-file $TMP/davka/POH1.DBF poh1
  doklad druh icoodb nazodb variabil kcs zaklad0 vystavena splatnost uskut
  K1 FV 25063677 "Alfa s.r.o." 7001 1000 1000 09.03.2026 23.03.2026 09.03.2026
open Poh1
right-click "Přihrání ze souboru"
choose "Dávka faktur ve složce (POH1.DBF a faktur.dbf)"
press "OK"
file "$TMP/davka"
expect table poh1 icoodb variabil kcs
  25063677 7001 1000.00

# A table that is not the other system's, lacking its field zak_druh, is not read, and nothing is said.
right-click "Přihrání ze souboru"
choose "Tabulka řádků dokladů (DBF)"
type "Druh dokladu" FV
press "OK"
file "$TMP/davka/POH1.DBF"
expect table poh1 variabil
  7001

# Cancelling the choice imports nothing.
right-click "Přihrání ze souboru"
press "Storno"
expect table poh1 variabil
  7001
