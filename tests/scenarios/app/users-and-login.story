# A new user creates a company, adds a colleague, leaves and comes back.
include new-company.steps
screenshot company-choice
key Return
expect focus "Heslo"
keys špatně
key Ctrl+Return
expect message "Nesprávné jméno nebo heslo."
keys tajné
screenshot login
key Ctrl+Return
expect shown "Žlutý kůň s.r.o." "uživatel Jana"
screenshot welcome

key F11
keys 1.4.
key Ctrl+Return
expect shown "pracovní datum 01.04.2026"

# The only administrator cannot give up that right.
menu "Firma" "Uživatelé a práva…"
press "Opravit…"
untick "Správce"
press OK
expect message "správce"
press Storno
press "Nový…"
type "Jméno" Petr
type "Nové heslo" heslo
type "Heslo znovu" heslo
type "Výchozí úroveň" 10
row 1
type "Úroveň" 140
expect message "Zadejte hodnotu od 0 do 100."
type "Úroveň" 60
screenshot user-rights
page "Omezení"
choose "Přístup do pokladen" "jen uvedené"
type "Seznam pokladen" 001
screenshot user-restrictions
press OK
expect list "Jméno" "Správce"
  Jana ano
  Petr ne
press "Zavřít"
expect table vrkprava oblast uroven
  Fak1 60

# Leaving asks about the unsaved edit.
open CisStred
key Ctrl+N
type "Středisko" 10
key F12
answer "Uložit provedené změny?" Ano
key Return
type "Jméno" petr
write "Heslo" heslo
press OK
expect setting cVrkPokladny 001
open CisStred
expect list "Středisko"
  10
expect disabled "Nový zápis"
menu "Firma" "Uživatelé a práva…"
expect message "Uživatele smí spravovat jen správce."
menu "Firma" "Žurnál událostí"
screenshot events
expect list "Uživatel" "Událost"
  "" "Odmítnuté přihlášení"
  Jana "Přihlášení"
  Jana "Pracovní datum 01.04.2026"
  Petr "Přihlášení"
