# The marked partners are deleted in one go, each as its card would delete it: a partner that another workstation is
# editing is kept, and the end tells which partners were kept and why. The button is there from level 70 on only.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1
given cisico ico=45274649 nazev="Beta a.s." censkup=1
given cisico ico=47114983 nazev="Gama" censkup=1
given cisico ico=60193336 nazev="Delta" censkup=1

user Jana 69
open CisIco
expect hidden "Hromadné mazání vybraných záznamů"

user Petr 70
workstation 2
open CisIco
find 45274649
press "Oprava zápisu"
workstation 1
open CisIco
row 1
key Space
key Space
key Space
expect current "IČO" 60193336
screenshot partners-bulk-delete-marked
# Asked first; Enter keeps them all, as the card's question does.
press "Hromadné mazání vybraných záznamů"
answer "Opravdu chcete vymazat označené záznamy?" Enter
expect table cisico ico
  25063677
  45274649
  47114983
  60193336
press "Hromadné mazání vybraných záznamů"
answer "Opravdu chcete vymazat označené záznamy?" Ano
screenshot partners-bulk-delete-told
expect message "Vymazáno záznamů: 2" "Beta a.s." "Tento záznam právě někdo mění." not "Alfa" "Gama" "Delta"
expect table cisico ico
  45274649
  60193336
expect list "IČO"
  45274649
  60193336
