# A bulk e-mail that cannot go says why, under the title of a failed preparation.
given cisico ico=45274649 nazev="Beta a.s." censkup=1 email=nobody@beta.cz
setting cVrkEmailUziv ja@firma.example.cz
mail-server
open CisIco
press "Hromadný e-mail"
press OK
type "Předmět" "Nabídka"
press OK
expect window "Chyba při přípravě emailu"
expect message "Email 'Nabídka' neodeslán." "Důvod:"
expect mails 0
