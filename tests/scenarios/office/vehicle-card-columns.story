# The road-tax code hides with its caption on the card of a vehicle that is no truck, and leaves its place empty: the
# fields beside it keep their places and widths, whichever vehicle is shown and as the type changes in an edit.
# The manual rate of the road tax shows its amount by its mask, 0,000 Kč while none is given, and can be entered
# only while it is chosen.
given ces2 spz="1AB 2345" nazev="Octavia" typ=AUS sazba=4.20 jaka_dan=1 osvobsd=1 kod=1
given ces2 spz="2CD 0001" nazev="Avia" typ=AUN kod=1 sazba=6.00 jaka_dan=1 osvobsd=1
open Ces2
answer "Mám provést výpočet nového stavu tachometru ?" "Ne"
page "Přehled"
row 2
page "Karta"
keep places "Objem motoru" "Počet náprav" "Hmotnost" "Zahájení provozu" "Ukončení provozu" "První registrace" "Poznámka"
page "Přehled"
row 1
page "Karta"
expect hidden kod "Kód"
screenshot vehicle-card-without-code
expect places "Objem motoru" "Počet náprav" "Hmotnost" "Zahájení provozu" "Ukončení provozu" "První registrace" "Poznámka"

page "Přehled"
row 2
page "Karta"
press "Oprava zápisu"
choose typ AUS
expect hidden kod "Kód"
expect places "Objem motoru" "Počet náprav" "Hmotnost" "Zahájení provozu" "Ukončení provozu" "První registrace" "Poznámka"
choose typ AUN
expect places "Objem motoru" "Počet náprav" "Hmotnost" "Zahájení provozu" "Ukončení provozu" "První registrace" "Poznámka"

page "Silniční daň"
expect "podle tabulky" ano
expect sazba_dan "0,000"
expect disabled sazba_dan
choose "zadat ručně"
expect enabled sazba_dan
type sazba_dan 1800
expect sazba_dan "1 800,000"
screenshot vehicle-road-tax-manual-rate
press "Uložení zápisu"
expect table ces2 spz="2CD 0001" jaka_dan sazba_dan
  2 1800.000
