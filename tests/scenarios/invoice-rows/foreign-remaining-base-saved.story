# A base in crowns that remains, corrected by hand on a foreign invoice without advances, is stored as typed; the
# invoice's totals stay those that its currency gives.
include customer.steps
open Poh1
press "Nová faktura"
choose "bez řádků (z Pohledávek)"
choose "Měna" EUR
type "Kurz" "25"
press "OK"
type icoodb 25063677
page "Rozpis"
type zaklad22c 100
expect zakzal22 "2 500,00"
type zakzal22 "2 499,00"
screenshot foreign-remaining-base
press "Uložení zápisu"
expect table poh1 zaklad22 zakzal22 dan22 kcs zaklad22c zakzal22c castka
  2500 2499 525 3025 100 100 121
