# An entry of older data whose only row already paid an issued invoice, its header not yet summed up: the older
# foreign run does not pay its money again to an old foreign invoice of the same symbol.
include partners.steps
given invoice doklad=26100001 variabil=555 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
change poh1 doklad=26100001 set zaplkcs=1000 zaplcastka=40 zbyva=0 zbyvac=0 zaplaceno=ano
given poh1p zapldatum=10.3.2026 zaplzpusob=Banka zaplucet=2 zapldoklad=1 zaplkurz=25 zaplcastka=40 zaplkcs=1000 zradku=ano id_radku=1
given poh1_z doklad=FA-1 variabil=555 icoodb=25063677 mena=EUR kurz=25 castka=40 kcs=1000
given banka uct=2 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=40 kcs=1000 ico=25063677 organ="Alfa s.r.o." variabil=555 pmena=EUR pcastka=40 devizovy=ano
given bankar castka=40 kcs=1000 pmena=EUR pcastka=40 variabil=555 md=221000 d=311000 sparovano=ano sparevid=FAK spardoklad=26100001 id_evid=1 id_plat=1 evidjezap=ano
change banucty uct=2 set prijem=1000 stav=1000 prijemzahr=40 stavzahr=40

menu "Pohledávky" "Saldokonto zahraničních odběratelů"
expect table poh1_z doklad zaplcastka zaplkcs zaplaceno
  FA-1 0.00 0.00 ne
expect table poh1p_z zapldoklad
expect table bankar sparovano sparevid spardoklad
  ano FAK 26100001
