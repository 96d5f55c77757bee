# The home-banking page of a bank account's card says what its boxes are for, as the card's other pages do: the
# identification number is the configuration of the automatic exchange with the bank, and the five boxes after it say
# the same ("dtto").
menu "Banka" "Bankovní účty"
press "Nový zápis"
page "Internetbanking"
expect tooltip "Identifikační číslo" "Konfigurace pro automatický styk s bankou."
expect tooltip "Identifikace souboru" dtto
expect tooltip min_p dtto
expect tooltip max_p dtto
expect tooltip "Číslo pobočky/dávky" dtto
expect tooltip "Přípona" dtto
screenshot bank-account-home-banking-descriptions
