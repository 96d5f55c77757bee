# The date of the last debt recalculation is named after what it dates, wherever the field is named by itself.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 datumprep=1.3.2026
given cisico ico=45274649 nazev="Beta a.s." censkup=1 datumprep=5.3.2026
open CisIco
press "Výběr zápisů"
choose "Údaj 1" "Stav pohledávek a závazků ke dni"
choose "Podmínka 1" ">"
type "Hodnota 1" "3.3.2026"
press OK
expect list "Název"
  "Beta a.s."
