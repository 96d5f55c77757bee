# A statement whose balances do not add up is shown so before anything is stored; a reversed charge comes back in.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given file $TMP/vypis.gpc
  "0740000002501129872Ukazka s.r.o.       01032600000000000000+00000000050000+00000000005000-00000000040000+009100326"
  "0750000002501129872000000000000000000000000000000000000400002000000001100000000000000000000100326Alfa                00203100326"
  "0750000002501129872000000000000000000000000000000000000050004000000000000000000000000000000100326Storno poplatku     00203100326"
open Banka
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
expect shown "Počáteční zůstatek 0,00 s příjmy 400,00 a výdaji -50,00 nedává konečný zůstatek 500,00."
expect list "P/V" "Částka" "Firma"
  P 400,00 Alfa
  P 50,00 "Storno poplatku"
screenshot bank-import-balances
expect disabled "Odpárovat"
press "Uložit"
answer "Přesto výpis uložit?" Ne
press "Storno"
expect table banka kcs
press "Import elektronického výpisu"
write "Soubor výpisu" $TMP/vypis.gpc
press "Další >"
press "Uložit"
answer "Přesto výpis uložit?" Ano
expect message "Počet uložených položek výpisu: 2"
expect table banka doklad pv druh kcs
  009 P BP 400.00
  009 P BP 50.00
expect table banucty uct=1 stav
  450.00
