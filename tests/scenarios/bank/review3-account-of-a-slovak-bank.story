# A company's euro account at a Slovak bank has a number with its bank code of the same shape and check digits as a
# Czech one, and a Slovak IBAN, which is that number's own in its country. The card should store the IBAN typed after
# the number; it refuses it as the IBAN of another account, naming a Czech IBAN that no Czech bank gives the number.
menu "Banka" "Bankovní účty"
press "Nový zápis"
type "Označení účtu" 2
type "Banka" "Slovenská sporiteľňa"
type "Číslo účtu" 5024990005/0900
type "IBAN" SK7209000000005024990005
type "BIC" GIBASKBX
choose "Měna" EUR
tick "Devizový účet"
press "Uložení zápisu"
expect table banucty uct=2 ucet iban mena
  5024990005/0900 SK7209000000005024990005 EUR
