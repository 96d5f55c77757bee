# Each amount of a cash document says what it holds: the bases and taxes by the rates of the settings as whole
# numbers, those in the document's currency without the closing full stop, and the totals.
change kurzy mena=EUR set devizy=25
given pokladny uct=E nazev="Eurová pokladna" mena=EUR
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
choose "Pokladna" E
press "OK"
expect tooltip zaklad22 "Základ daně 21%."
expect tooltip dan22 "DPH 21%."
expect tooltip zaklad5 "Základ daně 12%."
expect tooltip dan5 "DPH 12%."
expect tooltip zaklad0 "Základ daně 0%."
expect tooltip zakladosv "Základ - osvobozeno od daně."
expect tooltip kcs "Celkem Kč."
expect tooltip zaklad22c "Základ daně 21%"
expect tooltip dan22c "DPH 21%"
expect tooltip zaklad5c "Základ daně 12%"
expect tooltip dan5c "DPH 12%"
expect tooltip zaklad0c "Základ daně 0%."
expect tooltip zakladosvc "Základ - osvobozeno od daně."
expect tooltip castka "K úhradě."
