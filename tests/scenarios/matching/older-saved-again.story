# A receipt that the older foreign run paired is saved again in its window: the old foreign invoice keeps its one
# payment, the receipt and its row their pairing, and the customer run leaves it alone.
include partners.steps
given cisico ico=47114983 nazev="Gama"
given poh1_z doklad=FA-1 variabil=500 icoodb=25063677 mena=EUR kurz=25 castka=100 kcs=2500
given banka uct=2 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=24 castka=100 kcs=2400 ico=47114983 organ="Gama" variabil=500 pmena=EUR pcastka=100 devizovy=ano
given bankar castka=100 kcs=2400 pmena=EUR pcastka=100 variabil=500 md=221000 d=311000
change banucty uct=2 set prijem=2400 stav=2400 prijemzahr=100 stavzahr=100
menu "Pohledávky" "Saldokonto zahraničních odběratelů"

open Banka
page "Přehled"
row 1
press "Oprava zápisu"
press "Uložení zápisu"
expect table poh1p_z zaplcastka zaplkcs
  100.00 2400.00
expect table poh1_z zaplcastka zaplkcs zaplaceno
  100.00 2400.00 ano
expect table banka sparovano sparevid spardoklad
  ano F_Z FA-1
menu "Pohledávky" "Saldokonto odběratelů"
expect table bankar sparovano sparevid spardoklad
  ano F_Z FA-1
