# A statement of a bank that writes code page 852 names its counterparty Müller with the byte 0x81, which code page 1250
# lacks: read as 1250 it is a control character, which the statement must refuse, naming the line, as it refuses a NUL,
# rather than store it in the counterparty's name. Trailing blanks after a line's fields are no fault.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK
given file $TMP/vypis.gpc
  "0740000002501129872Ukazka s.r.o.       01032600000000000000+00000000040000+00000000000000+00000000040000+007100326    "
  "0750000002501129872000000000000000000000000000000000000400002002610000100000000000000000000100326Muller              00203100326"
spoil file $TMP/vypis.gpc at 217 81
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
screenshot review3-statement-import-code-page
expect message "řádek 2" "řídicí znak s kódem 129"
press "Storno"
expect table banka doklad
