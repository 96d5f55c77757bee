# The payee's account of an order is a Czech account number, or the order is not saved: the bank's file would pay
# another account. A foreign account known by its IBAN is not held to it.
open BanPrik
press "Nový zápis"
choose "Účet" 1
type "Firma" "Beta s.r.o."
type "Číslo účtu" 19-20OO145399
type "/" 0800
type "Částka" 500
press "Uložení zápisu"
expect message "Účet 19-20OO145399/0800 nemá tvar českého čísla účtu: předčíslí nejvýše šest číslic, číslo nejvýše deset číslic a kód banky čtyři číslice."
expect focus "Číslo účtu"
type "Číslo účtu" 19-2000145398
press "Uložení zápisu"
expect message "Účet 19-2000145398/0800 nemá správné kontrolní číslice."
type "Číslo účtu" 19-2000145399
press "Uložení zápisu"
expect table banprik firma ucet bank castka
  "Beta s.r.o." 19-2000145399 0800 500.00

press "Nový zápis"
choose "Účet" 1
type "Firma" "Gamma GmbH"
type "Číslo účtu" 532013000
type "IBAN" DE89370400440532013000
type "Částka" 100
press "Uložení zápisu"
expect table banprik firma ucet bank iban
  "Beta s.r.o." 19-2000145399 0800 ""
  "Gamma GmbH"  532013000     ""   DE89370400440532013000
