# A selection takes what is typed as text: quotes and wildcards find only themselves.
given cisstred stred=10 nazev="Sklad 'A'" censkup=0
given cisstred stred=20 nazev="Sleva 100%" censkup=0
given cisstred stred=30 nazev="Hala_1" censkup=0
given cisstred stred=40 nazev="Hala21" censkup=0
open CisStred
press "Výběr zápisů"
choose "Údaj 1" "Název"
choose "Podmínka 1" obsahuje
type "Hodnota 1" "'A"
press OK
expect list "Středisko"
  10
press "Výběr zápisů"
type "Hodnota 1" "%"
press OK
expect list "Středisko"
  20
press "Výběr zápisů"
type "Hodnota 1" "a_"
press OK
expect list "Středisko"
  30
