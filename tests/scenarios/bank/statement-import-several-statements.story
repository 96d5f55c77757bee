# A file that holds several statements, of one account and of another, stores each of them: each is shown before it
# is saved, and none is left out.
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
expect shown "Účet 1 (2501129872), výpis č. 007 ze dne 09.03.2026, počet položek: 1"
press "Uložit"
expect message "Počet uložených položek výpisu: 1"
expect shown "Účet 1 (2501129872), výpis č. 008 ze dne 10.03.2026, počet položek: 1"
press "Uložit"
expect message "Počet uložených položek výpisu: 1"
expect shown "Účet 2 (2600123456), výpis č. 003 ze dne 10.03.2026, počet položek: 1"
press "Uložit"
expect message "Počet uložených položek výpisu: 1"
expect table banka uct doklad pv variabil kcs
  1 007 P 77 400.00
  1 008 V 78 250.00
  2 003 P 79 120.00
expect table banucty uct stav
  1 150.00
  2 120.00
