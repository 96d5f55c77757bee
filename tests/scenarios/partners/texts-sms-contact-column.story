# The text-message list names the main contact whom each number reaches.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 telefon="601 123 456"
given cisicok kontakt="Petr Novák" telefon=602000111 hlavni=ano
given cisicok kontakt="Jana Malá" telefon=603000222
given cisico ico=45274649 nazev="Beta a.s." censkup=1 telefon="604 000 333"
serve cAdresaSms text "{}" 200
secret sms:$SERVER klic
open CisIco
press "Zasílání SMS"
expect list "IČO" "Telefon" "Kontakt"
  25063677 602000111 "Petr Novák"
  45274649 "604 000 333" ""
press "Storno"
