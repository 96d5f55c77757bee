# The road-tax code of a vehicle is for trucks alone: the card and the road-tax page show it with its caption only
# for the type AUN, and follow the type as the user changes it. A code given to a truck stays stored under another
# type, hidden.
given ces2 spz="1AB 2345" nazev="Octavia" typ=AUS kod=1 sazba=4.20 jaka_dan=1 osvobsd=1
given ces2 spz="2CD 0001" nazev="Avia" typ=AUN kod=1 sazba=6.00 jaka_dan=1 osvobsd=1
open Ces2
answer "Mám provést výpočet nového stavu tachometru ?" "Ne"
page "Přehled"
row 1
page "Karta"
expect hidden kod "Kód"
expect disabled "Silniční daň"
page "Přehled"
row 2
page "Karta"
expect kod 1
expect enabled "Silniční daň"

press "Oprava zápisu"
choose typ AUS
expect hidden kod "Kód"
expect disabled "Silniční daň"
choose typ AUN
expect kod 1
choose typ AUS
press "Uložení zápisu"
expect table ces2 spz="2CD 0001" typ kod
  AUS 1
