# A question that would put a computed amount or rate over one the user typed has Yes for its default, in every
# register that asks it: Enter takes the new one, No keeps the old.

# A payment of an issued advance invoice in euros, whose rate changes.
change kurzy mena=EUR set mnozstvi=1 devizy=25
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
choose "Měna" EUR
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na dodávku"
type kcs 1000
page "Platby"
press "Nový řádek"
type "Datum" 12.03.2026
type "Způsob" Pokladna
type "Kurz" 25
type "Částka EUR" 500
expect "Zaplaceno Kč" "12 500,00"
type "Kurz" 24
answer "Přejete si přepočítat částku Kč?" Enter
expect "Zaplaceno Kč" "12 000,00"
type "Kurz" 26
answer "Přejete si přepočítat částku Kč?" Ne
expect "Zaplaceno Kč" "12 000,00"
press "Obnovení původního stavu"
press "Zavření evidence"

# A received advance invoice in euros: the rate of a new arrival date, and a typed tax when its base changes.
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Nová faktura"
type "Druh" FZP
type "Dodavatel" 25063677
choose "Měna" EUR
expect "Kurz" "25,000"
change kurzy mena=EUR set devizy=26
type "Došla" 9.3.2026
answer "Přepsat kurz?" Enter
expect "Kurz" "26,000"
page "Rozpis"
type "DPH základní v měně" 30
type "Základ základní v měně" 200
answer "přepočítat částku daně v základní sazbě" Enter
expect "DPH základní v měně" "42,00"
press "Obnovení původního stavu"
press "Zavření evidence"

# An entry of a foreign-currency bank account whose amount in crowns was typed.
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
change kurzy mena=EUR set vnakup=24.5 vprodej=25.5
open Banka_z
press "Nový zápis"
choose "Účet" E
choose "P/V" P
type "Druh" BP
type "Č.výpisu" 7
type "IČO" 25063677
type "Zaplaceno" 10.3.2026
choose "Měna" EUR
type "Kurz" 25,5
type "Částka" 10
type "Částka Kč" 250
type "Částka" 20
answer "Přejete si přepočítat částku Kč?" Enter
expect "Částka Kč" "510,00"
press "Obnovení původního stavu"
press "Zavření evidence"

# A receipt of the foreign-currency cash book whose rate is typed.
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Částka" 10
type "Kurz" 30
answer "Přejete si přepočítat částku Kč?" Enter
expect "Celkem Kč" "300,00"
