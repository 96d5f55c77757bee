# An invoice without rows is totalled from its typed breakdown.
include customer.steps
open Poh1
press "Nová faktura"
choose "bez řádků (z Pohledávek)"
press "OK"
type icoodb 25063677
expect disabled "Řádky"
page "Rozpis"
type zaklad22 1000
type zaklad5 200
expect dan5 "24,00"
type dan22 209
type zaklad22 2000
answer "částku daně v základní sazbě?" Ano
type zaklad0 800
type "Zaplacená záloha" 500
expect disabled "Zaplacená záloha"
expect "K úhradě" "2 944,00"
expect "Celkem za FA" "3 444,00"
press "Uložení zápisu"
expect table uct2r md d kcs
  311000 602000 2000.00
  311000 602000  200.00
  311000 602000  800.00
  311000 343021  420.00
  311000 343012   24.00
  311000 324000 -500.00

# In a foreign currency each base and tax is converted at the invoice's rate.
press "Nová faktura"
choose "Měna" EUR
type "Kurz" "24,335"
press "OK"
type icoodb 25063677
page "Rozpis"
type zaklad22c "100,10"
type zaklad5c "10,10"
expect "K úhradě v měně" "132,43"
screenshot foreign-breakdown

# A converted base may be corrected only together with its tax.
type zaklad22 2436
press "Uložení zápisu"
expect message "Součet základů a daní v Kč se nerovná částce k úhradě!"
type dan22 "511,45"
press "Uložení zápisu"
expect table poh1 mena=EUR kcs zaklad22 dan22 zaklad5 dan5
  3222.68 2436.00 511.45 245.78 29.45
