# A statement whose item holds a NUL in the counterparty's name is damaged: it is refused, naming the line of the file,
# as the store refuses a NUL, and nothing of it is stored, rather than stored with a blank in the NUL's place.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK
given file $TMP/vypis.gpc
  "0740000002501129872Ukázka s.r.o.       01032600000000000000+00000000050000+00000000000000+00000000050000+007100326"
  "0750000002501129872000000000000000000000000000000000000400002002610000100000000000000000000100326Platba              00203100326"
  "0750000002501129872000000000000000000000000000000000000100002000000000000000000000000000000100326Platba              00203100326"
spoil file $TMP/vypis.gpc at 344 00
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
screenshot statement-import-control-character
expect message "řádek 3" "řídicí znak s kódem 0"
press "Storno"
expect table banka doklad
