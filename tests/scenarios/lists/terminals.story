# The card terminals are listed by name; their passwords stay out of the list.
open CisPterm
press "Nový zápis"
press "Uložení zápisu"
expect message "Název terminálu nesmí být prázdný!"
type nazev "Pokladna 1"
choose typ COMGATE
type ip 192.168.1.20
write port 2050
screenshot terminal-card
press "Uložení zápisu"
press "Nový zápis"
type nazev "Pokladna 1"
expect message "Terminál tohoto názvu je již v číselníku!"
press "Obnovení původního stavu"
expect table cispterm nazev typ ip port secure
  "Pokladna 1" COMGATE 192.168.1.20 2050 ""
