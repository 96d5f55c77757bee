# The flags of a bank account's card say what they mark, as its other fields do.
menu "Banka" "Bankovní účty"
press "Nový zápis"
expect tooltip "Devizový účet" "Devizový účet"
expect tooltip "Kontokorent / úvěr" "Kontokorent / úvěr"
