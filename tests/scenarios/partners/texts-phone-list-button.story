# The register's first own button prints the phone list in the overview and the partner's detailed card elsewhere,
# both only for a user who may print personal data.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 misto="Praha" telefon="601 123 456" email=alfa@example.cz
given cisico ico=45274649 nazev="Beta a.s." censkup=1 misto="Brno" telefon="602 000 111"
open CisIco
press "Tisk telefonního seznamu nebo podrobné karty"
choose "PDF"
type "Soubor" "$TMP/telefony"
press "OK"
expect file "$TMP/telefony.pdf" "Telefonní seznam" "Alfa s.r.o." "601 123 456" "Beta a.s." "602 000 111"
page "Karta"
press "Tisk telefonního seznamu nebo podrobné karty"
choose "PDF"
type "Soubor" "$TMP/karta"
press "OK"
expect file "$TMP/karta.pdf" "Karta organizace" "25063677" "Alfa s.r.o."
expect not-in-file "$TMP/karta.pdf" "Beta a.s."

setting lvrkgdpr ano
user jana 60 CisICO=60
open CisIco
press "Tisk telefonního seznamu nebo podrobné karty"
expect window "Číselník organizací"
expect message "Nemáte právo pro tisky a exporty v souvislosti s nařízením o ochraně osobních údajů (GDPR)"
