# Two people of an office work in one company on the server, each logged in to the server as a role of their own,
# and both go on when the server restarts under them.
include office-on-server.steps
expect current "Data" "server $SERVER, databáze kolt_$UNIQUE"
screenshot company-choice-server
press "Otevřít"
write "Heslo" tajné
press OK
given cisstred stred=10 nazev=Dílna

workstation 2
start
press "Připojit…"
type "Adresa serveru" $SERVER
type "Název databáze" kolt_$UNIQUE
type "Uživatel serveru" petr_$UNIQUE
write "Heslo k serveru" heslo
press OK
press "Otevřít"
write "Heslo" tajné
press OK
open CisStred
expect list "Název"
  Dílna
given cisstred stred=20 nazev=Sklad

server restart
workstation 1
open CisStred
expect list "Název"
  Dílna
  Sklad
screenshot two-server-roles
workstation 2
given cisstred stred=30 nazev=Prodejna
expect table cisstred stred nazev
  10 Dílna
  20 Sklad
  30 Prodejna
