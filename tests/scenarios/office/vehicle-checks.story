# A vehicle's save asks every question of what is missing and tells every road-tax fault, in turn; it goes on only
# when nothing was refused and every answer was Yes. Every vehicle without its road-tax code is asked for it, whatever
# its type, and named when the register opens. The travel log's vehicle picker starts at what is typed.
given ces2 spz="1AB 2345" nazev="Octavia" typ=AUS kod=1 sazba=4.20 jaka_dan=1 osvobsd=1
given ces2 spz="2CD 0001" nazev="Avia" typ=AUS kod=1 sazba=6.00 jaka_dan=1 osvobsd=1
given ces2 spz="5KL 0005" nazev="Fabia" typ=AUS sazba=5.00 jaka_dan=1 osvobsd=1
open Ces2
expect message "U SPZ 5KL 0005 není vyplněn kód vozidla!"
answer "Mám provést výpočet nového stavu tachometru ?" "Ne"
press "Nový zápis"
type spz "3EF 0003"
press "Uložení zápisu"
answer "Není vyplněn název vozidla! Přesto chcete uložit?" "Ne"
answer "Není vyplněn typ vozidla! Přesto chcete uložit?" "Ano"
answer "Není vyplněn kód vozidla! Přesto chcete uložit?" "Ano"
expect table ces2 spz="3EF 0003" nazev
press "Uložení zápisu"
answer "Není vyplněn název vozidla! Přesto chcete uložit?" "Ano"
answer "Není vyplněn typ vozidla! Přesto chcete uložit?" "Ano"
answer "Není vyplněn kód vozidla! Přesto chcete uložit?" Enter
expect table ces2 spz="3EF 0003" nazev typ kod
  "" "" ""

# A car is asked for its code too, though its card hides the code, which is for trucks alone.
page "Přehled"
row 4
expect current "SPZ" "5KL 0005"
page "Karta"
press "Oprava zápisu"
type nazev "Fabia combi"
press "Uložení zápisu"
answer "Není vyplněn kód vozidla! Přesto chcete uložit?" "Ne"
expect hidden kod
press "Uložení zápisu"
answer "Není vyplněn kód vozidla! Přesto chcete uložit?" "Ano"
expect table ces2 spz="5KL 0005" nazev typ kod
  "Fabia combi" AUS ""

# An own car at the rate of the table that claims a reduction, registered after its start of operation.
press "Nový zápis"
type spz "4GH 0004"
type nazev "Vlastní vůz"
choose typ MOS
choose typ AUV
type zahajeni 1.1.2026
type registrace 1.2.2026
press "Uložení zápisu"
answer "Není vyplněn kód vozidla! Přesto chcete uložit?" Ano
expect message "Pro auto vlastní s denní sazbou daně podle § 6 odstavec 4 nesmí být vyplněno snížení ani zvýšení!"
expect message "Datum první registrace nemůže být větší než datum zahájení provozu!"
expect table ces2 spz="4GH 0004" nazev
press "Obnovení původního stavu"

# "2" typed into the vehicle field and F4 at once: the picker stands on the vehicle whose plate begins so.
open Ces1
press "Nový zápis"
write spz 2
pick spz
expect current "SPZ" "2CD 0001"
press "OK"
expect spz "2CD 0001"
expect sazba "6,00"
