# An invoice of the other system's batch without a date of issue, blank or written as zeros, keeps it empty rather than
# taking the working date: the save's check refuses it, naming the date, and the batch's other invoice goes in.
include company.steps
setting cVrkPrenosAdr "$TMP"
given table-file $TMP/davka/POH1.DBF poh1
  doklad druh icoodb nazodb variabil kcs zaklad0 vystavena splatnost uskut
  K1 FV 25063677 "Alfa s.r.o." 7001 1000 1000 "" 23.03.2026 09.03.2026
  K2 FV 25063677 "Alfa s.r.o." 7002 1000 1000 01.01.2001 23.03.2026 09.03.2026
  K3 FV 25063677 "Alfa s.r.o." 7003 1000 1000 09.03.2026 23.03.2026 09.03.2026
# The date of issue of K2 as zeros.
spoil file $TMP/davka/POH1.DBF at 976 30 30 30 30 30 30 30 30
open Poh1
right-click "Přihrání ze souboru"
choose "Dávka faktur ve složce (POH1.DBF a faktur.dbf)"
press "OK"
file "$TMP/davka"
screenshot kotan-batch-without-issue-date
expect shown "Č.faktury K1" "Datum vystavení nemůže být prázdné!" "Č.faktury K2" "Datum vystavení nemůže být prázdné!"
press "OK"
expect table poh1 variabil vystavena kcs
  7003 09.03.2026 1000.00
