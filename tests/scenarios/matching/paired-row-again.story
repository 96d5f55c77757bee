# An entry whose first row paid its invoice before is saved again by the run for its second row: the first invoice
# keeps its one payment, in this run and in the next.
include partners.steps
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
change poh1 doklad=26100001 set zaplkcs=1000 zaplcastka=1000 zbyva=0 zbyvac=0 zaplaceno=ano
given poh1p zapldatum=10.3.2026 zaplzpusob=Banka zaplucet=1 zapldoklad=1 zaplkurz=1 zaplcastka=1000 zaplkcs=1000 zradku=ano id_radku=1
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  500 0
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=1500 kcs=1500 ico=25063677 organ="Alfa s.r.o."
given bankar castka=1000 kcs=1000 pmena=CZK pcastka=1000 variabil=26100001 md=221000 d=311000 sparovano=ano sparevid=FAK spardoklad=26100001 id_evid=1 id_plat=1 evidjezap=ano
given bankar castka=500 kcs=500 pmena=CZK pcastka=500 variabil=26100002 md=221000 d=311000
change banucty uct=1 set prijem=1500 stav=1500 prijemzahr=1500 stavzahr=1500

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 1000.00 ano
  26100002  500.00 ano
expect table poh1p id_hlava zaplkcs id_radku
  1 1000.00 1
  2  500.00 2
menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1p id_hlava zaplkcs id_radku
  1 1000.00 1
  2  500.00 2
