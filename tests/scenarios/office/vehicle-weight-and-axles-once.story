# A code that needs the weight and the number of axles refuses a save that lacks either, with one warning, whether one
# of them or both are missing; the vehicle stays in the edit as typed.
given ces2 spz="2CD 0001" nazev="Avia" typ=AUN sazba=6.00 jaka_dan=1 osvobsd=1 kod=1
open Ces2
answer "Mám provést výpočet nového stavu tachometru ?" "Ne"
page "Karta"
press "Oprava zápisu"
choose kod 2
press "Uložení zápisu"
expect message "Pro tyto kódy je nutné vyplnit hmotnost a počet náprav"
expect table ces2 kod
  1
type hmotnost 7.5
press "Uložení zápisu"
expect message "Pro tyto kódy je nutné vyplnit hmotnost a počet náprav"
expect hmotnost "7,500"
type pocnaprav 3
press "Uložení zápisu"
expect table ces2 kod hmotnost pocnaprav
  2 7.500 3
