# An IBAN's check digits lie between 02 and 98: 99 is never given, though its remainder of 97 is that of 02, and an
# IBAN of 99 names no account. The card refuses it as it refuses check digits that fail, rather than send it.
open BanPrik
press "Nový zápis"
choose "Účet" 1
type "Firma" "Gamma GmbH"
type "IBAN" DE99370400440000000024
type "Částka" 100
press "Uložení zápisu"
expect message "IBAN DE99370400440000000024 nemá správné kontrolní číslice."
expect table banprik firma iban
