# A statement's item from an account that stands on a partner's card is that partner's: the entry takes his IČO, and
# an item from an account that no card holds names nobody.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisicobu ucet=19-2000145399/0800 mena=CZK iban=CZ6508000000192000145399 hlavni=ano
given file $TMP/vypis.gpc
  "0740000002501129872Ukazka s.r.o.       01032600000000000000+00000000045000+00000000000000+00000000045000+009100326"
  "0750000002501129872000019200014539900000000000000000000400002000000007700080003080000000000100326Alfa                00203100326"
  "0750000002501129872000000123456789000000000000000000000050002000000007800010003080000000000100326Neznamy             00203100326"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
expect list "Částka" "Protiúčet" "IČO"
  400,00 19-2000145399/0800 25063677
  50,00  1234567890/0100    ""
screenshot statement-import-partner-by-account
press "Uložit"
expect message "Počet uložených položek výpisu: 2"
expect table banka ico ucet kcs
  25063677 19-2000145399/0800 400.00
  ""       1234567890/0100     50.00
