# A payee's IBAN is checked where it is typed, as his Czech account number is: one whose check digits fail would send
# the payment nowhere, or to another account, and the order is not saved.
open BanPrik
press "Nový zápis"
choose "Účet" 1
type "Firma" "Gamma GmbH"
type "IBAN" DE00370400440532013000
type "Částka" 100
press "Uložení zápisu"
screenshot shots-order-iban-check-digits
expect message "DE00370400440532013000"
expect table banprik firma iban
