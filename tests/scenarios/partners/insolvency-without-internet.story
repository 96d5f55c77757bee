# A user without the internet is told so by the bulk insolvency check, and no partner's flag changes.
setting lVrkInternet ne
given cisico ico=27680339 nazev="Alfa s.r.o." censkup=1 insol=ano
open CisIco
press "Testy s odkazem na data z webu"
choose "Test na insolvenční rejstřík"
press "OK"
expect message "Nedostupný internet"
expect table cisico insol
  ano
