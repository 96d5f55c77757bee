# An invoice of 100 EUR issued at 25 Kč is paid to the euro account at 24 Kč.
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set devizy=24
given banucty uct=2 nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
given poh1 doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 kcs=2500 castka=100 zaklad0=2500 zaklad0c=100
open Banka
press "Nový zápis"
choose "Účet" 2
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
expect "Měna" EUR
expect "Kurz" "24,000"
type "Variab.symbol" 26100001
expect "Částka" "100,00"
expect "Částka Kč" "2 400,00"
screenshot bank-foreign
press "Uložení zápisu"
expect table poh1 zaplcastka zaplkcs zaplaceno
  100.00 2400.00 ne
expect table banucty uct=2 stav stavzahr
  2400.00 100.00
page "Zaúčtování"
screenshot bank-foreign-posting
