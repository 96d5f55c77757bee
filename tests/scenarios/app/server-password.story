# A mistyped password for the server is mended in the form, or asked for again, and Storno goes back to the list.
include office-on-server.steps
press "Připojit…"
expect "Adresa serveru" $SERVER
expect "Uživatel serveru" spravce_$UNIQUE
press Storno
press "Otevřít"
write "Heslo" tajné
press OK

workstation 2
start
press "Připojit…"
type "Adresa serveru" $SERVER
type "Název databáze" kolt_$UNIQUE
type "Uživatel serveru" petr_$UNIQUE
write "Heslo k serveru" hesl
press OK
expect message "Databázový server odmítl jméno nebo heslo."
write "Heslo k serveru" heslo
press OK

# The server's administrator gives Petr a new password; his workstation asks for it, and again after a typo.
server role petr_$UNIQUE nove-heslo
press "Otevřít"
expect shown "Databázový server odmítl jméno nebo heslo." "Heslo k databázovému serveru petr_$UNIQUE"
write "Heslo" heslo
press OK
expect shown "Databázový server odmítl jméno nebo heslo."
screenshot server-password-again
press Storno
expect window "Výběr firmy"
press "Otevřít"
write "Heslo" nove-heslo
press OK
expect window "Přihlášení"
write "Heslo" tajné
press OK
expect shown "Žlutý kůň s.r.o." "uživatel Jana"
