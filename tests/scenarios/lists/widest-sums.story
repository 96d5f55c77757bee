# The totals of a register add up amounts as wide as their fields allow, however far past 64 bits their sum grows.
generate records poh2 9300 doklad=X#### kcs=9999999999999.99
open Poh2
press "Součty"
expect totals "Celkem Kč" "92 999 999 999 999 907,00"
expect totals "Zbývá k úhradě" "92 999 999 999 999 907,00"
expect totals "Počet záznamů" 9300
screenshot widest-sums
press "OK"
