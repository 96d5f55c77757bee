# The marking of the recipients starts on the first of them, whatever partner the register stands on.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 email=alfa@example.cz telefon="601 123 456"
given cisico ico=45274649 nazev="Beta a.s." censkup=1 email=beta@example.cz telefon="602 000 111"
given cisico ico=47114983 nazev="Gama" censkup=1 email=gama@example.cz telefon="603 000 222"
serve cAdresaSms text "{}" 200
secret sms:$SERVER klic
open CisIco
row 2
press "Hromadný e-mail"
expect current "IČO" 25063677
press "Storno"
press "Zasílání SMS"
expect current "IČO" 25063677
press "Storno"
expect current "IČO" 45274649
