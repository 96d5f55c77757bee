# On the server, a cost centre's correction begun before the administrator ended the user's sessions does not
# overwrite what another workstation saved meanwhile: its save is refused with a message that says so, the entries
# stay on screen and nothing is stored.
include office-on-server.steps
press "Otevřít"
write "Heslo" tajné
press OK
given cisstred stred=10 nazev=Dílna
open CisStred
key F2
type "Název" Jedna
server end-sessions spravce_$UNIQUE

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
key F2
expect "Název" Dílna
type "Název" Dva
press "Uložení zápisu"
expect table cisstred stred nazev
  10 Dva

workstation 1
press "Uložení zápisu"
expect message "jiná pracovní stanice"
expect "Název" Jedna
expect table cisstred stred nazev
  10 Dva
press "Obnovení původního stavu"
expect "Název" Dva

# A card that another workstation deleted meanwhile is not written back either.
key F2
type "Název" Tři
server end-sessions spravce_$UNIQUE

workstation 2
press "Vymazání zápisu"
answer "Opravdu chcete zápis vymazat?" Ano
expect table cisstred stred nazev

workstation 1
press "Uložení zápisu"
expect message "vymazal"
expect "Název" Tři
expect table cisstred stred nazev
