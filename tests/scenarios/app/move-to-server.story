# A company moves to the server, and a second workstation attaches it there.
needs server
include new-company.steps
press "Přesunout na server…"
type "Adresa serveru" $SERVER
type "Název databáze" kolt_$UNIQUE
type "Uživatel serveru" kolt
type "Jméno" Jana
write "Heslo" jiné
press OK
expect message "Firmu smí přesunout jen její správce."
write "Heslo" tajné
press OK
expect message "Firma je na serveru a všechny tabulky souhlasí."
expect current "Data" "na serveru"
press "Otevřít"
write "Heslo" tajné
press OK
given cisstred stred=10 nazev=Dílna

workstation 2
start
press "Připojit…"
type "Adresa serveru" $TMP
type "Název databáze" kolt_$UNIQUE
write "Uživatel serveru" kolt
press OK
answer "K databázovému serveru se nepodařilo připojit." Ignorovat
write "Adresa serveru" $SERVER
press OK
press "Otevřít"
write "Heslo" tajné
press OK
open CisStred
expect list "Název"
  Dílna
