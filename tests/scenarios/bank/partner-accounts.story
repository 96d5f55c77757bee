# A known partner brings its main account, and its other accounts are offered in its place.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisicobu ucet=19-2000145399/0800 mena=CZK iban=CZ6508000000192000145399 hlavni=ano
given cisicobu ucet=2600112233/2010 mena=EUR iban=CZ4720100000002600112233
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "IČO" 25063677
expect "Číslo účtu" "19-2000145399/0800"
expect "IBAN" CZ6508000000192000145399
choose "Číslo účtu" 2600112233/2010
expect "IBAN" CZ4720100000002600112233
screenshot bank-partner-accounts
type "Částka" 100
type "Druh" BP
press "Uložení zápisu"
expect table banka ucet iban
  2600112233/2010 CZ4720100000002600112233
