# Within the tolerance an invoice counts as paid; overpaid beyond it, it stays open and leaves its payment order,
# while an other receivable overpaid by the bank counts as paid. A foreign invoice is paid in its own currency.
include partners.steps
setting nVrkZaplDo 1
given invoice doklad=26100001 variabil=101 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=102 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." odeslano=ano dodeslano=5.3.2026
  kcs dan
  1000 0
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=103 kcs=1000
given invoice doklad=26100003 variabil=104 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=3401 kcs=3401 ico=25063677 organ="Alfa s.r.o."
given bankar castka=1001 kcs=1001 pmena=CZK pcastka=1001 variabil=101 md=221000 d=311000
given bankar castka=1200 kcs=1200 pmena=CZK pcastka=1200 variabil=102 md=221000 d=311000
given bankar castka=1200 kcs=1200 pmena=CZK pcastka=1200 variabil=103 md=221000 d=315000
given banka uct=2 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=24 castka=100 kcs=2400 ico=25063677 organ="Alfa s.r.o." devizovy=ano
given bankar castka=100 kcs=2400 pmena=EUR pcastka=100 variabil=104 md=221000 d=311000
change banucty uct=1 set prijem=3401 stav=3401 prijemzahr=3401 stavzahr=3401
change banucty uct=2 set prijem=2400 stav=2400 prijemzahr=100 stavzahr=100

menu "Pohledávky" "Saldokonto odběratelů"
# A difference equal to the tolerance counts as paid.
expect table poh1 doklad zaplcastka zaplkcs zbyva zbyvac zaplaceno odeslano dodeslano
  26100001 1001.00 1001.00   -1.00 -1.00 ano ne ""
  26100002 1200.00 1200.00 -200.00 -200.00 ne ne ""
  26100003  100.00 2400.00  100.00   0.00 ano ne ""
expect table poh2 zaplkcs zaplaceno
  1200.00 ano
expect table poh1p zaplcastka zaplkcs zaplkurz
  1001.00 1001.00  1
  1200.00 1200.00  1
   100.00 2400.00 24
# The other receivable counts as paid, yet its row says that its difference is beyond the tolerance.
expect table bankar sparovano evidjezap
  ano ano
  ano ne
  ano ne
  ano ano
