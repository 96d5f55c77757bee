# The pairing register of a set-off keeps its code through changes of the direction, and the list names it by the
# direction shown: other receivables for an income, other payables for an expense, and receivables again.
given cisico ico=25063677 nazev="Alfa s.r.o."
open Zap1
press "Nový zápis"
choose "P/V" P
type "Druh" ZOV
type "Č.zápočtu" Z-1
type "Započteno" 10.3.2026
type "IČO" 25063677
type "Částka Kč" 300
type "Variab.symbol" 501
tick "Spárováno"
choose "s evidencí" OST
expect "s evidencí" "OST  Ostatní pohledávky"
choose "P/V" V
expect "s evidencí" "OST  Ostatní závazky"
choose "P/V" P
expect "s evidencí" "OST  Ostatní pohledávky"
type "Druh" ZOV
press "Uložení zápisu"
expect table zapoc1 doklad pv druh sparovano sparevid
  Z-1 P ZOV ano OST
expect "s evidencí" "OST  Ostatní pohledávky"
