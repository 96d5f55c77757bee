# A bulk e-mail handed to the mail client says so under the title of the e-mail's preparation.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 email=alfa@example.cz
setting cVrkEmailUziv ja@firma.example.cz
open CisIco
press "Hromadný e-mail"
press OK
type "Předmět" "Nabídka"
press OK
expect window "Příprava emailu"
expect message "Email 'Nabídka' připraven k odeslání."
expect draft 1
  to alfa@example.cz
