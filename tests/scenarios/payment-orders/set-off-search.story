# The search buttons of a set-off: the first set-off, without a direction yet, searches the receivables, and keeps its
# own centre; customs declarations are searched for expenses only. A foreign set-off takes the selling rate for an income, and asks
# before a new currency's rate replaces the one it has; kept at its rate, it has nothing to recompute.
change kurzy mena=EUR set devizy=25 vnakup=24 vprodej=26
given kurzy mena=USD nazev="americký dolar" devizy=22 vnakup=21 vprodej=23
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisstred stred=PRAHA nazev="Praha"
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1 stred=PRAHA
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
open Zap1
press "Nový zápis"
choose "P/V" P
expect disabled "Dohledání variabilního symbolu v evidenci JCD."
choose "P/V" V
expect enabled "JCD.."
press "Obnovení původního stavu"
press "Nový zápis"
expect "P/V" ""
press "Dohledání variabilního symbolu v evidenci faktur."
expect window "Vyhledejte variabilní symbol:"
press "OK"
expect "Variab.symbol" 26100001
expect "Částka Kč" "1 000,00"
expect "Středisko" ""
expect "s evidencí" ""
expect "Spárováno" ne
screenshot set-off-search
press "Obnovení původního stavu"

open Zap1_z
press "Nový zápis"
choose "P/V" P
type "Druh" ZP
type "Č.zápočtu" ZZ-1
type "Započteno" 10.3.2026
choose "Měna" EUR
expect "Kurz" "26,000"
type "Variab.symbol" 26100002
press "FAK.."
press "OK"
expect "Částka" "100,00"
expect "Částka Kč" "2 600,00"
choose "Měna" USD
answer "Přejete si načíst nový kurz z Kurzovního lístku?" "Ne"
expect "Kurz" "26,000"
expect "Částka Kč" "2 600,00"
choose "Měna" EUR
answer "Přejete si načíst nový kurz z Kurzovního lístku?" "Ne"
choose "Měna" USD
answer "Přejete si načíst nový kurz z Kurzovního lístku?" "Ano"
answer "Přejete si přepočítat částku Kč?" "Ano"
expect "Kurz" "23,000"
expect "Částka Kč" "2 300,00"
press "Obnovení původního stavu"

# The first foreign set-off, without currency or rate, takes those of the invoice that it pays and computes crowns
# without asking; a set-off that holds crowns asks once before the pick replaces them.
press "Nový zápis"
choose "P/V" P
type "Druh" ZP
type "Č.zápočtu" ZZ-2
type "Započteno" 10.3.2026
expect "Měna" ""
pass "Měna"
expect message "Není uvedena měna!"
type "Variab.symbol" 26100002
press "FAK.."
press "OK"
expect "Měna" EUR
expect "Kurz" "26,000"
expect "Částka" "100,00"
expect "Částka Kč" "2 600,00"
type "Částka Kč" 2550
press "FAK.."
press "OK"
answer "Přejete si přepočítat částku Kč?" "Ne"
expect "Částka" "100,00"
expect "Částka Kč" "2 550,00"
press "Uložení zápisu"
expect table zapoc1_z doklad mena kurz castka kcs
  ZZ-2 EUR 26 100.00 2550.00
