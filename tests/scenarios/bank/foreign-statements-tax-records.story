# In the tax-records edition a foreign-currency statement entry is posted into the journal of full books by the
# accounts of its kind, and pays nothing.
company tax-records
change cisdokl druh=BP set md=221000 d=648000
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
change kurzy mena=EUR set vnakup=24 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
open Banka_z
press "Nový zápis"
choose "Účet" E
choose "P/V" P
type "Č.výpisu" 3
type "Zaplaceno" 10.3.2026
press "FAK.."
press "OK"
expect "Částka" "100,00"
expect "Částka Kč" "2 400,00"
type "Druh" BP
tick "Spárováno"
choose "Spárováno: s evidencí" FAK
type "s dokladem" 26100001
press "Uložení zápisu"
expect table banka_z sparovano sparevid spardoklad id_evid kcs
  ano FAK 26100001 0 2400.00
expect table poh1 zaplcastka zaplaceno
  0.00 ne
expect table uct2r md d kcs
  221000 648000 2400.00
expect table uct8r
