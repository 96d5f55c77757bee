# The first step of a statement import goes on with Alt+D, the access key of "Další >", as from the button; the
# file's path keeps what was typed.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given file $TMP/vypis.gpc
  "0740000002501129872Ukazka s.r.o.       01032600000000000000+00000000040000+00000000000000+00000000040000+009100326"
  "0750000002501129872000019200014539900000000000000000000400002000000007700080003080000000000100326Alfa                00203100326"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
key Alt+D
expect shown "Účet 1 (2501129872), výpis č. 009 ze dne 10.03.2026, počet položek: 1"
press "Uložit"
expect message "Počet uložených položek výpisu: 1"
expect table banka doklad kcs
  009 400.00
