# F4 in the kind of an item of the statement import's preview opens the kinds, as in every other kind field.
change banucty uct=1 set ucet=2000145399/0800
date 11.3.2026
given file $TMP/vypis.gpc
  "0740000002000145399Kolt                10032600000000000000+00000001122414+00000000000000+00000001122414+001110326"
  "0750000002000145399000019200014539900000000000010000011224142000000555500080003080000000000110326Alfa s.r.o.         00203110326"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
row 1 "Variab.s."
expect current "Variab.s." 5555
expect current "Zaúčtovat" ne
pick "Druh"
expect window "Vyhledejte druh dokladu:"
screenshot statement-import-kind-picker
find BP
press "OK"
expect current "Druh" BP
press "Storno"
