# The server stops under an open company: each action that needs it tells so once, the entries wait in the window,
# and once the server is back the next action goes through.
include office-on-server.steps
press "Otevřít"
write "Heslo" tajné
press OK
open CisStred
press "Nový zápis"
type stred 10
type nazev Dílna
server stop
press "Uložení zápisu"
answer "K databázovému serveru se nepodařilo připojit" Ignorovat
expect stred 10
expect nazev Dílna
press "Uložení zápisu"
answer "K databázovému serveru se nepodařilo připojit" Ignorovat
server start
press "Uložení zápisu"
expect table cisstred stred nazev
  10 Dílna
