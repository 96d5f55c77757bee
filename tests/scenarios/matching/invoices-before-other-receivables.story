# Money whose symbol fits two invoices and an other receivable of one partner pays the invoice stored first: the step
# of the invoices comes before that of the other receivables, and an invoice that is paid drops out, so that the next
# row of that symbol pays the second invoice. The other receivable stays open.
include partners.steps
given invoice doklad=26100001 variabil=777 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100002 variabil=777 druh=FV datum=2.3.2026 splatnost=21.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100003 variabil=888 druh=FV datum=2.3.2026 splatnost=21.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=777 kcs=100
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=777 md=221000 d=311000
given banka uct=1 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=200 kcs=200 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=777 md=221000 d=311000
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=888 md=221000 d=311000
change banucty uct=1 set prijem=300 stav=300 prijemzahr=300 stavzahr=300

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 100.00 ano
  26100002 100.00 ano
  26100003 100.00 ano
expect table poh2 zaplkcs zaplaceno
  0.00 ne
expect table bankar variabil sparovano sparevid spardoklad
  777 ano FAK 26100001
  777 ano FAK 26100002
  888 ano FAK 26100003
