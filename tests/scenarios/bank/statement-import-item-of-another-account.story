# An item that names another account than its statement's header is not booked into the header's account: the file
# is refused by the item's line, and nothing of it is stored.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given banucty uct=2 nazev="Provozní účet" ucet=2600123456/2010 mena=CZK
given file $TMP/vypis.gpc
  "0740000002501129872Ukazka s.r.o.       01032600000000000000+00000000065000+00000000000000+00000000065000+007100326"
  "0750000002501129872000019200014539900000000000000000000400002000000007700080003080000000000100326Alfa                00203100326"
  "0750000002600123456000019200014539900000000000000000000250002000000007800080003080000000000100326Alfa                00203100326"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
expect message "Výpis nelze načíst: řádek 3" "2600123456" "2501129872"
expect window "Import elektronického výpisu"
press "Storno"
expect table banka doklad
