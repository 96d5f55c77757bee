# A file of several statements whose import stopped after its first can be imported again: the statements saved by
# then are passed over, saying so, and the others are shown and stored. Going back to the file does the same.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given banucty uct=2 nazev="Provozní účet" ucet=2600123456/2010 mena=CZK
given file $TMP/vypisy.gpc
  "0740000002501129872Ukazka s.r.o.       01032600000000000000+00000000040000+00000000000000+00000000040000+007090326"
  "0750000002501129872000019200014539900000000000000000000400002000000007700080003080000000000090326Alfa                00203090326"
  "0740000002501129872Ukazka s.r.o.       09032600000000040000+00000000015000+00000000025000+00000000000000+008100326"
  "0750000002501129872000019200014539900000000000000000000250001000000007800080003080000000000100326Alfa                00203100326"
  "0740000002600123456Ukazka s.r.o.       01032600000000000000+00000000012000+00000000000000+00000000012000+003100326"
  "0750000002600123456000019200014539900000000000000000000120002000000007900080003080000000000100326Alfa                00203100326"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypisy.gpc
press "Další >"
expect shown "výpis č. 007" "1. výpis souboru, počet výpisů v souboru: 3. Každý výpis se ukládá zvlášť."
press "Uložit"
expect message "Počet uložených položek výpisu: 1"
expect shown "výpis č. 008" "2. výpis souboru, počet výpisů v souboru: 3."
screenshot bank-import-second-of-three
press "Storno"
expect table banka doklad
  007

# The cancel ended the import; the file brings the rest.
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypisy.gpc
press "Další >"
expect message "Výpis č. 007 účtu 1 již byl naimportován." "Importují se ostatní výpisy souboru."
expect shown "Účet 1 (2501129872), výpis č. 008 ze dne 10.03.2026, počet položek: 1" "1. výpis souboru, počet výpisů v souboru: 2."
press "< Zpět"
press "Další >"
expect message "Výpis č. 007 účtu 1 již byl naimportován."
press "Uložit"
expect message "Počet uložených položek výpisu: 1"
expect shown "Účet 2 (2600123456), výpis č. 003 ze dne 10.03.2026, počet položek: 1" "2. výpis souboru, počet výpisů v souboru: 2."
press "Uložit"
expect message "Počet uložených položek výpisu: 1"
expect table banka uct doklad kcs
  1 007 400.00
  1 008 250.00
  2 003 120.00

# A file of statements all imported is refused, and so is one that holds a statement twice.
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypisy.gpc
press "Další >"
expect message "Všechny výpisy souboru (3) již byly naimportovány."
given file $TMP/dvakrat.gpc
  "0740000002501129872Ukazka s.r.o.       10032600000000000000+00000000010000+00000000000000+00000000010000+009110326"
  "0750000002501129872000019200014539900000000000000000000100002000000008000080003080000000000110326Alfa                00203110326"
  "0740000002501129872Ukazka s.r.o.       10032600000000000000+00000000010000+00000000000000+00000000010000+009110326"
  "0750000002501129872000019200014539900000000000000000000100002000000008000080003080000000000110326Alfa                00203110326"
write "Soubor výpisu" $TMP/dvakrat.gpc
press "Další >"
expect message "Výpis č. 009 účtu 1 je v souboru dvakrát, na řádcích 1 a 3."
press "Storno"
expect table banka doklad
  007
  008
  003
