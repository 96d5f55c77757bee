# An invoice of 100 EUR issued at 25 Kč is paid to the euro account at 24 Kč: paid in its own currency, it is paid,
# and the posting is told so; the entry posts what came to the account.
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set devizy=24
given banucty uct=2 nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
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
  100.00 2400.00 ano
expect table banucty uct=2 stav stavzahr
  2400.00 100.00
page "Zaúčtování"
screenshot bank-foreign-posting
expect table bankar evidjezap
  ano
expect table uct2r md d kcs
  221000 311000 2400.00

# Within the tolerance in the document's currency, an invoice paid a little short counts as paid.
setting nVrkZaplDo_z 1
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
page "Doklad"
press "Nový zápis"
choose "Účet" 2
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26100002
type "Částka" 99,50
answer "Přejete si přepočítat částku Kč?" Ano
press "Uložení zápisu"
expect table poh1 doklad zaplcastka zaplaceno
  26100001 100.00 ano
  26100002  99.50 ano
