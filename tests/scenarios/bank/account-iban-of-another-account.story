# The domestic file debits the account by its number, the credit transfer by its IBAN: a sound IBAN of another account
# beside a number with its bank code is refused on the card, naming the number's own IBAN, after the card's own
# checks.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
menu "Banka" "Bankovní účty"
page "Přehled"
row 1
press "Oprava zápisu"
type "IBAN" CZ6508000000192000145399
type "Banka" ""
press "Uložení zápisu"
expect message "Bankovní spojení musí být vyplněno!"
expect message "IBAN CZ6508000000192000145399 patří jinému účtu než číslo účtu 2501129872/2010, které má IBAN CZ6420100000002501129872."
type "Banka" "Fio banka"
type "IBAN" CZ6420100000002501129872
press "Uložení zápisu"
expect table banucty uct=1 iban
  CZ6420100000002501129872
