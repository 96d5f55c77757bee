# A tax advance of an advance paid out, typed by hand, is of the kind of paid advances and claims its input tax against
# the advance given.
open DanZal
press "Nový zápis"
expect "Druh" DP
type "Doklad" DV1
choose "Záloha" poskytnutá
expect "Druh" DV
type zaklad2 1000
expect dan2 "210,00"
key Ctrl+S
expect table danzal doklad pv druh kcs
  DV1 V DV 1210.00
expect table uct2r md d kcs
  343021 314000 210.00
expect table uct2 zdroj doklad kcs obdobi
  "Daňové zálohy" DV1 210.00 03
