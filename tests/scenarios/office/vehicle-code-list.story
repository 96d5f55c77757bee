# The road-tax code list of a truck's card has two columns, the code and its description. A code that needs the weight
# and the axles refuses a card that has neither with one warning.
given ces2 spz="2CD 0001" nazev="Avia" typ=AUN kod=1 sazba=6.00 jaka_dan=1 osvobsd=1
open Ces2
answer "Mám provést výpočet nového stavu tachometru ?" "Ne"
page "Přehled"
row 1
page "Karta"
expect kod "1  kategorie N2, N3 – druh karoserie BA"
press "Oprava zápisu"
choose kod "2  kategorie N2, N3 – druh karoserie BB"
pick kod
screenshot vehicle-code-list
expect kod "2  kategorie N2, N3 – druh karoserie BB"
press "Uložení zápisu"
expect message "Pro tyto kódy je nutné vyplnit hmotnost a počet náprav"
expect focus hmotnost
type hmotnost 12
type pocnaprav 2
press "Uložení zápisu"
expect table ces2 kod hmotnost pocnaprav
  2 12.000 2
page "Silniční daň"
expect kod "2  kategorie N2, N3 – druh karoserie BB"
screenshot vehicle-road-tax-code
