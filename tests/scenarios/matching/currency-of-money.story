# A row pays only a document of its own currency. A row without a pairing currency on the euro account pays the
# crown invoice of its symbol by its crowns, not the euro one; a crown row that names forints but not their amount
# pays the forint invoice, its forints counted per 100 HUF.
include partners.steps
given kurzy mena=HUF nazev="Forint" mnozstvi=100 devizy=6.4 vnakup=6.4 vprodej=6.4
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given invoice doklad=26100003 variabil=26100003 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=HUF kurz=6.4 radkycizi=ano
  kcs dan
  10000 0
given banka uct=2 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=40 kcs=1000 ico=25063677 organ="Alfa s.r.o." devizovy=ano
given bankar castka=40 kcs=1000 variabil=26100001 md=221000 d=311000
change banucty uct=2 set prijem=1000 stav=1000 prijemzahr=40 stavzahr=40
given banka uct=1 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=640 kcs=640 ico=25063677 organ="Alfa s.r.o."
given bankar castka=640 kcs=640 pmena=HUF variabil=26100003 md=221000 d=311000
change banucty uct=1 set prijem=640 stav=640 prijemzahr=640 stavzahr=640

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad castka zaplcastka zaplkcs zaplaceno
  26100001  1000.00  1000.00 1000.00 ano
  26100002    40.00     0.00    0.00 ne
  26100003 10000.00 10000.00  640.00 ano
expect table bankar variabil pmena pcastka sparovano spardoklad
  26100001 CZK  1000.00 ano 26100001
  26100003 HUF 10000.00 ano 26100003
