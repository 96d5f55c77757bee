# The supply code of a receipt among the general documents shows its longest text whole, and the card still fits the
# screen.
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
choose "P/V/N" P
choose "Typ" U1
choose "Kód plnění" 0
expect whole "Kód plnění"
screenshot general-supply-code
