# The credit transfer debits the account by its IBAN: one that fails its check is refused on the account's card, in the
# words of the credit transfer, after the card's own checks.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
menu "Banka" "Bankovní účty"
page "Přehled"
row 1
press "Oprava zápisu"
type "IBAN" CZ6520100000002501129872
press "Uložení zápisu"
expect message "IBAN CZ6520100000002501129872 nemá správné kontrolní číslice."
expect focus "IBAN"
type "Banka" ""
press "Uložení zápisu"
expect message "Bankovní spojení musí být vyplněno!"
expect message "IBAN CZ6520100000002501129872 nemá správné kontrolní číslice."
type "Banka" "Fio banka"
type "IBAN" CZ6420100000002501129872
press "Uložení zápisu"
expect table banucty uct=1 iban
  CZ6420100000002501129872
