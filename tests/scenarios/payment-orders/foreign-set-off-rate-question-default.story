# A foreign set-off whose currency is changed asks whether to load the new currency's rate; the question's default
# answer keeps the rate that the set-off holds, though the list gives another.
change kurzy mena=EUR set devizy=25 vnakup=24 vprodej=26
given kurzy mena=USD nazev="americký dolar" devizy=22 vnakup=21 vprodej=23
given cisico ico=25063677 nazev="Alfa s.r.o."
open Zap1_z
press "Nový zápis"
choose "P/V" P
type "Druh" ZP
type "Č.zápočtu" ZZ-1
type "Započteno" 10.3.2026
choose "Měna" EUR
expect "Kurz" "26,000"
choose "Měna" USD
expect window "Načtení kurzu"
answer "Přejete si načíst nový kurz z Kurzovního lístku?" Enter
expect "Kurz" "26,000"
choose "Měna" EUR
answer "Přejete si načíst nový kurz z Kurzovního lístku?" Enter
expect "Kurz" "26,000"
type "IČO" 25063677
type "Částka" 100
press "Uložení zápisu"
expect table zapoc1_z doklad mena kurz castka kcs
  ZZ-1 EUR 26 100.00 2600.00
