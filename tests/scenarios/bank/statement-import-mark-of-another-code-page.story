# A statement written in code page 1250 behind the mark of UTF-8 (Škoda, its Š the byte 0x8A) is refused for its code
# page, which is what is wrong with it, and not for a first line that seems to begin with no type of record.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK
given file $TMP/vypis.gpc
  "abc0740000002501129872Ukazka s.r.o.       01032600000000000000+00000000040000+00000000000000+00000000040000+007100326"
  "0750000002501129872000000000000000000000000000000000000400002002610000100000000000000000000100326Skoda               00203100326"
spoil file $TMP/vypis.gpc at 0 EF BB BF
spoil file $TMP/vypis.gpc at 215 8A
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
screenshot statement-import-mark-of-another-code-page
expect message "UTF-8" "kódování" not "nezačíná typem záznamu"
press "Storno"
expect table banka doklad
