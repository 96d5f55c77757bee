# A pick loads the listed rate of the payment date again, and replaces a total only when the user says so.
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set vnakup=24 vprodej=26
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano zaplcastka=40 zaplkcs=1000
  kcs dan
  100 0
given poh1p zapldatum=5.3.2026 zaplzpusob=Banka zapldoklad=B0 zaplkcs=1000 zaplcastka=40
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Částka" 10
type "Kurz" 30
answer "Přejete si přepočítat částku Kč?" Ano
expect "Celkem Kč" "300,00"
press "FAK.."
press "OK"
answer "Přejete si přepočítat částku Kč?" Ne
expect "Částka" "60,00"
expect "Kurz" "24,000"
expect "Celkem Kč" "300,00"
press "Uložení zápisu"
expect table poklad_z castka kurz kcs
  60.00 24.000 300.00

# On a saved document the same pick asks again, and Yes converts at the listed rate.
press "Oprava dokladu"
press "FAK.."
press "OK"
answer "Přejete si přepočítat částku Kč?" Ano
expect "Celkem Kč" "1 440,00"
press "Uložení zápisu"
expect table kurzy mena=EUR prijem prijemkc
  60 1440
