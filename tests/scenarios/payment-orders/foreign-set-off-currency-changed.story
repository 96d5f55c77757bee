# A foreign set-off whose currency is changed asks whether to load the new currency's rate, also when the list gives
# the rate that the set-off holds; its default answer keeps the rate.
change kurzy mena=EUR set devizy=25 vnakup=25 vprodej=25
given kurzy mena=USD nazev="Americký dolar" mnozstvi=1 devizy=25 vnakup=25 vprodej=25
given cisico ico=45274649 nazev="Beta a.s."
given zapoc1_z doklad=ZZ-1 druh=ZV pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=10 mena=USD kurz=25 castka=100 kcs=2500
open Zap1_z
row 1
press "Oprava zápisu"
choose "Měna" EUR
expect window "Načtení kurzu"
answer "Přejete si načíst nový kurz z Kurzovního lístku?" Enter
expect "Kurz" "25,000"
press "Uložení zápisu"
expect table zapoc1_z doklad mena kurz castka kcs
  ZZ-1 EUR 25 100.00 2500.00
