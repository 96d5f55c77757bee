# A new rate converts each base and tax of a breakdown typed in a currency on its own; where the parts then miss the
# converted total by a heller, the save says so, and the user decides which base takes it.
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
expect "K úhradě" "3 251,16"
screenshot new-rate-breakdown
press "Uložení zápisu"
expect message "Součet základů a daní v Kč se nerovná částce k úhradě!"
type zaklad22 "2 457,45"
press "Uložení zápisu"
expect table poh1 mena=EUR kurz kcs zaklad22 dan22 zaklad5 dan5
  24.550 3251.16 2457.45 516.04 247.96 29.71
