# A statement that the older foreign customer run paired pays with its rows too: the customer run that follows finds
# them paired and does not pay an invoice of the same symbol with the same money again.
include partners.steps
given poh1_z doklad=FA-7 variabil=700 icoodb=25063677 mena=EUR kurz=25 castka=40 kcs=1000
given invoice doklad=26100007 variabil=700 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given banka uct=2 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=40 kcs=1000 ico=25063677 organ="Alfa s.r.o." variabil=700 pmena=EUR pcastka=40 devizovy=ano
given bankar castka=40 kcs=1000 pmena=EUR pcastka=40 variabil=700 md=221000 d=311000
change banucty uct=2 set prijem=1000 stav=1000 prijemzahr=40 stavzahr=40

menu "Pohledávky" "Saldokonto zahraničních odběratelů"
menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1_z doklad zaplcastka zaplaceno
  FA-7 40.00 ano
expect table poh1 doklad zaplcastka zaplkcs zaplaceno
  26100007 0.00 0.00 ne
expect table poh1p zapldoklad
expect table bankar sparovano sparevid spardoklad
  ano F_Z FA-7
