# An account at a Slovak bank keeps its Slovak IBAN, which is that of its number there, when its number is passed
# through: the number's Czech IBAN would name no account.
change banucty uct=1 set ucet=5024990005/0900 mena=EUR nazev="Slovenská sporiteľňa" iban=SK7209000000005024990005 bic=GIBASKBX devizovy=ano
menu "Banka" "Bankovní účty"
page "Přehled"
row 1
press "Oprava zápisu"
pass "Číslo účtu"
expect "IBAN" SK7209000000005024990005
press "Uložení zápisu"
expect table banucty uct=1 iban bic
  SK7209000000005024990005 GIBASKBX
