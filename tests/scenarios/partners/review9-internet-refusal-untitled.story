# Without the internet allowed in the configuration, the bulk e-mail and the text messages stop with an error of no
# title of its own: the box bears the program's caption, not that of the register that it was pressed in.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 email=alfa@example.cz telefon="601 123 456"
setting cVrkEmailUziv ja@firma.example.cz
setting lVrkInternet ne
mail-server
open CisIco
press "Hromadný e-mail"
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Nemáte v konfiguraci povolen přístup na Internet!"
press "Zasílání SMS"
expect window "Kolt – Ukázka s.r.o. – správce"
expect message "Nemáte v konfiguraci povolen přístup na Internet!"
expect mails 0
