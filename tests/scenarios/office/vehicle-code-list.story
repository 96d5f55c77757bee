# A truck's road-tax code is chosen from a list of two columns, the code and its description, and the code alone is
# stored.
given ces2 spz="2CD 0001" nazev="Avia" typ=AUN sazba=6.00 jaka_dan=1 osvobsd=1 kod=1 hmotnost=3.5 pocnaprav=2
open Ces2
answer "Mám provést výpočet nového stavu tachometru ?" "Ne"
page "Karta"
press "Oprava zápisu"
expect options kod
  "" ""
  1 "kategorie N2, N3 – druh karoserie BA"
  2 "kategorie N2, N3 – druh karoserie BB"
  3 "kategorie N2, N3 – druh karoserie BC"
  4 "kategorie N2, N3 – druh karoserie BD"
  5 "kategorie O4 – druh karoserie DB, DC, DE"
  6 "výše neuvedená vozidla kategorie N, u nichž je stanovena výše daně (hmotnost vozidla)"
  7 "výše neuvedená vozidla kategorie O, u nichž je stanovena výše daně (hmotnost vozidla)"
  8 "výše neuvedená vozidla kategorie N, u nichž je stanovena výše daně (hmotnost jízdní soupravy)"
  9 "neuvedený"
choose kod 5
screenshot vehicle-code-chosen
press "Uložení zápisu"
expect table ces2 spz="2CD 0001" kod
  5
