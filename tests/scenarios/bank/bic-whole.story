# An eleven-letter BIC stands whole in every box that holds one, with the caret behind its last letter.
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
open BanPrik
press "Nový zápis"
choose "Účet" 1
write "BIC" CEKOCZPPXXX
expect whole "BIC"
press "Obnovení původního stavu"

open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
write "BIC" CEKOCZPPXXX
expect whole "BIC"
screenshot bic-whole-statement
press "Obnovení původního stavu"

open Banka_z
press "Nový zápis"
choose "Účet" E
choose "P/V" P
write "BIC" CEKOCZPPXXX
expect whole "BIC"
press "Obnovení původního stavu"

open BanUcty
press "Nový zápis"
write "BIC" CEKOCZPPXXX
expect whole "BIC"
screenshot bic-whole-accounts
press "Obnovení původního stavu"
