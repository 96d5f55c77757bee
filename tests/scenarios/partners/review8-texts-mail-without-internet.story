# Without the internet allowed in the configuration, the bulk e-mail and the text messages can still be pressed: each
# stops at once and says why, and nothing is prepared or sent.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 email=alfa@example.cz telefon="601 123 456"
setting cVrkEmailUziv ja@firma.example.cz
setting lVrkTestDPH ano
setting lVrkInternet ne
mail-server
open CisIco
press "Hromadný e-mail"
expect message "Nemáte v konfiguraci povolen přístup na Internet!"
press "Zasílání SMS"
expect message "Nemáte v konfiguraci povolen přístup na Internet!"
