# A row of its own VAT document type takes its rate in the row's detail by the stricter rule: only exempt. The grid
# takes the rate that the row's type goes with. A reverse-charge row is typed ZZ once its rate is zero.
include customer.steps
open Poh1
press "Nová faktura"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Montáž"
type kcs 1000
type "DPH" 0
type "Typ" ZZ

# The grid refuses what a reverse-charge row does not go with.
type "DPH" os
expect message "Nepovolená sazba pro typ daňového dokladu"
type "DPH" 0

# The detail takes exempt alone.
press "Detail řádku"
type "DPH" os
expect "DPH" os
type "DPH" 0
expect window "Sazby DPH"
screenshot panel-rate-only-exempt
expect message "V řádku máte vyplněn typ daňového dokladu, lze zadat pouze sazbu \"os\"."
type "DPH" os

# The grid takes zero on the same row again.
press "Detail řádku"
type "DPH" 0
expect list "Text" "DPH" "Typ"
  Montáž 0 ZZ
press "Uložení zápisu"
expect table poh1r ex dan kcs
  ZZ 0 1000.00
