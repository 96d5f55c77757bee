# The partners' own addresses go to the clipboard; the count is told and the copy is kept in the journal of events.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 email=alfa@example.cz
given cisico ico=45274649 nazev="Beta a.s." censkup=1 email=beta@example.cz
given cisico ico=47114983 nazev="Gama" censkup=1
open CisIco
press "Přenesení e-mailových adres do schránky"
expect message "Do clipboardu umístěno 2 email adres."
expect clipboard "alfa@example.cz;beta@example.cz"
expect table zurnal udalost="Přenesení e-mailových adres do schránky" uzivatel
  správce
