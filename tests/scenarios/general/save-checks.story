# The save shows each failing check in its turn, an unknown kind and partner among them, without opening a picker
# again; a new receipt starts without a claim, so that the save asks for it.
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
expect "P/V/N" "P - Příjem"
expect "Nárok" ""
type "Druh" QQ
press "Storno"
type "IČO" 99999999
press "Storno"
press "Uložení zápisu"
expect message "Datum uskutečnění zdanitelného plnění nemůže být prázdné!"
expect message "Druh dokladu nebyl nalezen v Dokladové řadě!"
expect message "Číslo dokladu musí být vyplněno!"
expect message "Typ daňového dokladu musí být vyplněn!"
expect message "Firma nebyla nalezena v Číselníku organizací!"
expect message "Nárok na odpočet DPH musí být vyplněn!"
expect "Druh" QQ
expect "IČO" 99999999
expect table uct5 kcs
