# The statement number of a new account's first entry starts with the account's prefix, and typing goes behind it.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" prefix=FIO-
open Banka
press "Nový zápis"
choose "Účet" 1
expect "Č.výpisu" FIO-
type "Druh" BP
keys 12
expect "Č.výpisu" FIO-12
