# A new rate converts each base and tax of a breakdown typed in a currency on its own, and the total in crowns is their
# sum: the breakdown that the program converted adds up and saves as it is. Once the user corrects the crowns by hand,
# they are held against the total converted from the currency, and a base is corrected together with its tax.
include customer.steps
open Poh1
press "Nová faktura"
choose "bez řádků (z Pohledávek)"
choose "Měna" EUR
type "Kurz" "24,335"
press "OK"
type icoodb 25063677
page "Rozpis"
type zaklad22c "100,10"
type zaklad5c "10,10"
expect "K úhradě" "3 222,68"
page "Faktura"
type "Kurz" "24,55"
page "Rozpis"
expect zaklad22 "2 457,46"
expect dan22 "516,04"
expect zaklad5 "247,96"
expect dan5 "29,71"
expect "K úhradě" "3 251,17"
expect "K úhradě v měně" "132,43"
screenshot new-rate-breakdown
press "Uložení zápisu"
expect table poh1 mena=EUR kurz castka kcs zaklad22 dan22 zaklad5 dan5
  24.550 132.43 3251.17 2457.46 516.04 247.96 29.71

press "Oprava faktury"
page "Rozpis"
type zaklad22 "2 457,00"
press "Uložení zápisu"
expect message "Součet základů a daní v Kč se nerovná částce k úhradě!"
type dan22 "516,49"
expect "K úhradě" "3 251,16"
press "Uložení zápisu"
expect table poh1 mena=EUR kurz kcs zaklad22 dan22 zaklad5 dan5
  24.550 3251.16 2457.00 516.49 247.96 29.71
