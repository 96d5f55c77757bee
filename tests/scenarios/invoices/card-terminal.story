# An issued invoice is paid by card at a terminal, which only marks it.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include invoice.steps
card-terminal "Pokladna 1"
right-click "Zaplacení faktury v hotovosti"
expect "Částka" "1 210,00"
choose "Terminál" "Pokladna 1"
press "OK"
expect terminal "Pokladna 1" "\"operation\": \"S\"" "\"amount\": \"1210.00\"" "\"currency\": \"CZK\""
expect table poh1 platbapt zaplkcs
  ano 0.00
right-click "Zaplacení faktury v hotovosti"
expect message "Faktura byla již placena platebním terminálem!"
