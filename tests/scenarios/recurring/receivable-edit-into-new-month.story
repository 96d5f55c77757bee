# Below level 60 a recurring receivable is changed only while its first instalment falls in the working month or
# later: a card whose correction began in its own month is refused at its save once the working date has moved into
# the next month, and nothing of the correction is stored.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr="Převodní příkaz"
given poh4 evidcis=N001 druh=OV nazev="Pronájem skladu" ex=D1 foruhr="Převodní příkaz" prvsplatka=1.2.2026
date 27.2.2026
user ucetni59 10 Poh4=59
open Poh4
row 1
press "Oprava zápisu"
type "Předmět plateb" "Pronájem skladu B"
date 2.3.2026
press "Uložení zápisu"
expect message "Vaše přístupová práva povolují opravovat pouze zápisy aktuálního měsíce."
expect "Předmět plateb" "Pronájem skladu B"
expect table poh4 evidcis nazev
  N001 "Pronájem skladu"
press "Obnovení původního stavu"
