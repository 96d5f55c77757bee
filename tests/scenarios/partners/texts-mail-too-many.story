# More than a hundred marked addresses are refused under the title of the e-mail's preparation.
generate records cisico 101 ico=#### nazev=@name censkup=1 email=p#@example.cz
open CisIco
press "Hromadný e-mail"
press OK
expect window "Příprava emailu"
expect message "Bylo vybráno příliš mnoho adres. Počet je omezen na 100."
# The marking comes back, to be cut down or given up.
expect window "E-mail"
press "Storno"
expect mails 0
