# A vehicle with its rate prices the journeys of the travel log; the odometer counts them.
given ces2 spz="1AB 2345" nazev="Octavia" typ=AUS kod=1 sazba=4.20 pocstav=1000 jaka_dan=1 osvobsd=1
given ces2 spz="2CD 0001" nazev="Avia" typ=AUN pocstav=0 jaka_dan=1 osvobsd=1
given perzon oscislo=007 prijmeni="Nováková" jmeno="Jana" titul="Ing."

open Ces1
press "Nový zápis"
expect focus jmeno
expect datum 10.03.2026
expect odjezddat 10.03.2026
expect prijezddat 10.03.2026
pick jmeno
press "OK"
expect jmeno "Nováková Jana,Ing."
type misto "Brno"
choose dop AUS
pick spz
press "OK"
expect spz "1AB 2345"
expect sazba "4,20"
type km 120,5
expect jizdne "506,10"
# The fare that was computed reaches the total at once.
expect celkem "506,10"
type stravne 150
expect celkem "656,10"
screenshot travel-log-card
press "Uložení zápisu"
expect table ces1 jmeno spz km sazba jizdne stravne celkem
  "Nováková Jana,Ing." "1AB 2345" 120.5 4.20 506.10 150.00 656.10

# Both date checks are told before the save is refused.
press "Nový zápis"
type prijezddat 09.03.2026
press "Uložení zápisu"
expect message "Jméno musí být vyplněno!"
expect message "Nemůžete přijet dříve, než jste odjeli."
press "Obnovení původního stavu"

# A copy moves to the working date and keeps the journey's length.
date 20.03.2026
open Ces1
change ces1 set odjezddat=03.03.2026 prijezddat=05.03.2026
press "Kopie zápisu"
expect datum 20.03.2026
expect odjezddat 20.03.2026
expect prijezddat 22.03.2026
press "Uložení zápisu"

press "Součty"
expect totals "Počet cest" 2
expect totals "Jízdné" "1 012,20"
press "OK"

# The vehicle register tells what the road tax lacks, and counts the odometers from the journeys.
open Ces2
expect message "U SPZ 2CD 0001 není vyplněn kód vozidla!"
answer "Mám provést výpočet nového stavu tachometru ?" "Ano"
expect list "SPZ" "Služebně" "Kon.stav"
  "1AB 2345" "241,0" "1 241,0"
  "2CD 0001" "0,0" "0,0"
row 2
page "Karta"
press "Oprava zápisu"
choose kod 2
type hmotnost 12
screenshot vehicle-card
press "Uložení zápisu"
expect message "Pro tyto kódy je nutné vyplnit hmotnost a počet náprav"
type pocnaprav 2
page "Silniční daň"
expect "Roční sazba daně :" "podle tabulky"
screenshot road-tax
press "Uložení zápisu"
page "Silniční daň"

# The card prints alone, or with the journeys, the road-tax data or the journeys by months.
page "Karta"
press "Další sestavy"
choose "karta s údaji silniční daně"
screenshot vehicle-print-choice
press "OK"
choose "PDF"
type "Soubor" "$TMP/daň"
press "OK"
expect file "$TMP/daň.pdf" "Karta vozidla" "2CD 0001" "Silniční daň" "Roční sazba daně podle tabulky" "Roční sazba (Kč) 12 000,00"
page "Přehled"
row 1
page "Karta"
press "Další sestavy"
choose "karta s jízdami po měsících"
press "OK"
choose "PDF"
type "Soubor" "$TMP/měsíce"
press "OK"
expect file "$TMP/měsíce.pdf" "1AB 2345" "Jízdy po měsících" "2026 3 2 241,0 0,0 1 012,20"

# An own car with the daily rate may claim no reduction; a motorcycle is exempt when chosen.
page "Karta"
press "Nový zápis"
type spz "3EF 0003"
choose typ MOS
choose typ AUV
type nazev "Vlastní vůz"
press "Uložení zápisu"
answer "Není vyplněn kód vozidla! Přesto chcete uložit?" Ano
expect message "nesmí být vyplněno snížení ani zvýšení!"
type spz "1AB 2345"
expect message "Tato SPZ je již zavedena!"
press "Obnovení původního stavu"

page "Přehled"
press "Součty"
expect totals "Počet vozidel" 2
expect totals "Ujeto služebně" "241,00"
press "OK"
open Ces1
press "Export dat do Excelu"
choose "zkrácené tvary zápisů"
type "Soubor" "$TMP/cesty"
press "OK"
expect file "$TMP/cesty.xlsx" "Datum" "Jméno" "Místo" "Km" "Celkem" "Nováková Jana,Ing." "Brno"

# The journeys by vehicle or by traveller.
page "Přehled"
press "Další sestavy"
choose "Cestovní deník podle vozidel"
choose "PDF"
type "Soubor" "$TMP/vozidla"
press "OK"
expect file "$TMP/vozidla.pdf" "Cestovní deník podle vozidel" "1AB 2345" "Nováková Jana,Ing."
