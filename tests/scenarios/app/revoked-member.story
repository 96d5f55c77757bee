# A member whose server role the administrator takes out of the company's group saves nothing more at once, and reads
# nothing more once the administrator has ended his sessions: a save is told that it cannot write and a reading that
# the server refuses him access, each with the group that he must join. Taken into it again, he works on.
include office-on-server.steps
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
press "Nový zápis"
type stred 20
type nazev Sklad
server revoke kolt_$UNIQUE petr_$UNIQUE
press "Uložení zápisu"
answer "není členem skupiny kolt_$UNIQUE" Ignorovat
expect nazev Sklad
press "Obnovení původního stavu"
page "Přehled"
expect list "Název"
  Dílna

server end-sessions petr_$UNIQUE
open CisAkt
answer "nepovolil přístup k datům firmy. Zkontrolujte přístupová práva.\nUživatel serveru petr_$UNIQUE není členem skupiny kolt_$UNIQUE" Ignorovat

# Taken into the group again, he works on.
server role petr_$UNIQUE heslo kolt_$UNIQUE
open CisAkt
expect window "Číselník aktivit"
