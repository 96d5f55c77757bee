# A set-off in euros proposes the payment of an issued invoice in euros, which it leaves to the matching runs, and is
# counted in both currencies.
change kurzy mena=EUR set devizy=25 vnakup=24 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
open Zap1_z
press "Nový zápis"
choose "P/V" P
type "Druh" ZP
type "Č.zápočtu" ZZ-1
type "Započteno" 10.3.2026
choose "Měna" EUR
type "Kurz" 25
type "Variab.symbol" 26100001
press "FAK.."
press "OK"
expect "Částka" "100,00"
expect "Částka Kč" "2 500,00"
screenshot foreign-set-off
press "Uložení zápisu"
expect table zapoc1_z doklad mena kurz castka kcs pmena pcastka sparovano sparevid
  ZZ-1 EUR 25 100.00 2500.00 EUR 100.00 ne ""
expect table poh1 zaplcastka zaplkcs zaplaceno
  0.00 0.00 ne
expect table uct2 zdroj
  "Provedené zahr. zápočty"
page "Přehled"
expect list "Doklad" "P/V" "Firma" "Měna" "Částka" "Kč"
  ZZ-1 P "Alfa s.r.o." EUR "100,00" "2 500,00"
press "Součty"
expect window "Zahraniční zápočty"
expect totals "Příjem" "100,00"
expect totals "Příjem v Kč" "2 500,00"
press "OK"
