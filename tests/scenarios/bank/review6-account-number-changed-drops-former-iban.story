# A bank account's number retyped as one that gives no IBAN of its own (here a number whose check digits fail) must
# not keep the IBAN of the number it replaces: a payment by that IBAN would go to the former account.
menu "Banka" "Bankovní účty"
press "Nový zápis"
type "Číslo účtu" 19-2000145399/0800
expect "IBAN" CZ6508000000192000145399
type "Číslo účtu" 125/0800
expect "IBAN" ""
