# The working date typed at the login is judged by the rights of the user who logs in: one whose rights go by the age
# of records cannot log in with a day before today, and may try again with another; the administrator may.
include new-company.steps
key Return
keys tajné
key Ctrl+Return
menu "Firma" "Uživatelé a práva…"
press "Nový…"
type "Jméno" Eva
type "Nové heslo" heslo
type "Heslo znovu" heslo
type "Výchozí úroveň" 55
press OK
press "Zavřít"

key F12
key Return
type "Pracovní datum" 2.3.2026
type "Jméno" eva
write "Heslo" heslo
press OK
expect message "Pracovní datum před dnešním dnem 10.03.2026 smí nastavit jen uživatel"
expect focus "Pracovní datum"
screenshot login-working-date
type "Pracovní datum" 10.3.2026
write "Heslo" heslo
press OK
expect shown "uživatel Eva" "pracovní datum 10.03.2026"

key F12
key Return
type "Pracovní datum" 2.3.2026
type "Jméno" Jana
write "Heslo" tajné
press OK
expect shown "uživatel Jana" "pracovní datum 02.03.2026"
