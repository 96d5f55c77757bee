# The bulk tests of the partners are chosen in a dialog of their own.
given cisico ico=27680339 nazev="Alfa s.r.o." censkup=1
open CisIco
press "Testy s odkazem na data z webu"
expect window "Vyberte hromadnou operaci"
expect shown "Zvolte jednu z možností"
press "Test spolehlivosti plátců DIČ"
press "Test na insolvenční rejstřík"
press "Aktualizace podle webu EKO"
press "Storno"
expect table cisico nazev insol
  "Alfa s.r.o." ne
