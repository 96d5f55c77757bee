# Whenever the account number is left holding a number, the IBAN becomes the number's own, whatever it was: an account
# kept with the IBAN of another account is mended by passing through its number, unchanged, before the save.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka" iban=CZ6508000000192000145399
menu "Banka" "Bankovní účty"
page "Přehled"
row 1
press "Oprava zápisu"
pass "Číslo účtu"
expect "IBAN" CZ6420100000002501129872
press "Uložení zápisu"
expect table banucty uct=1 iban
  CZ6420100000002501129872
