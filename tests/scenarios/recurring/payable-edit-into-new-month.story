# The recurring payables have no rule of age: a user of level 59 saves a card of last month's first instalment after
# the working date moved into the next month, and opens it for a correction in the new month as well.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr="Převodní příkaz"
given zav4 evidcis=N001 druh=OP nazev="Pronájem skladu" ex=D1 narok=1 variabil=123 foruhr="Převodní příkaz" prvsplatka=1.2.2026
date 27.2.2026
user ucetni59 10 Zav4=59
open Zav4
row 1
press "Oprava zápisu"
type "Předmět plateb" "Pronájem skladu B"
date 2.3.2026
press "Uložení zápisu"
expect table zav4 evidcis nazev
  N001 "Pronájem skladu B"
press "Oprava zápisu"
type "Předmět plateb" "Pronájem skladu C"
press "Uložení zápisu"
expect table zav4 evidcis nazev
  N001 "Pronájem skladu C"
