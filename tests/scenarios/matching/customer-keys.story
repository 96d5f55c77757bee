# A bank row pays only a receivable of its symbol, partner and currency. A row of another partner, another currency,
# a tax advance, a row without a symbol or partner and an expenditure pay nothing; a row without a pairing currency
# on a crown account takes the crowns of the invoice that it pays.
include partners.steps
given invoice doklad=26100001 variabil=111 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100002 variabil=222 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=45274649 nazodb="Beta a.s."
  kcs dan
  100 0
given invoice doklad=26100003 variabil=222 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100004 variabil=333 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
given invoice doklad=26100005 variabil=444 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100006 variabil=555 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100007 variabil=666 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=500 kcs=500 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=111 ico=45274649 md=221000 d=311000
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=222 md=221000 d=311000
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=333 md=221000 d=311000
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=444 danzal=ano md=221000 d=324000
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 md=221000 d=648000
given banka uct=1 doklad=1 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=111 md=548000 d=221000
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=555 md=221000 d=311000
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 variabil=666 md=221000 d=311000
change banucty uct=1 set prijem=700 vydej=100 stav=600 prijemzahr=700 vydejzahr=100 stavzahr=600

menu "Pohledávky" "Saldokonto odběratelů"
# Of the two invoices of symbol 222, the row pays its partner's, though Beta's is stored first.
expect table bankar variabil sparovano spardoklad pmena pcastka
  111 ne ""       CZK 100.00
  222 ano 26100003 CZK 100.00
  333 ne ""       CZK 100.00
  444 ne ""       CZK 100.00
  ""  ne ""       CZK 100.00
  111 ne ""       CZK 100.00
  555 ne ""       CZK 100.00
  666 ano 26100007 CZK 100.00
expect table poh1 doklad zaplkcs zaplaceno
  26100001 0.00   ne
  26100002 0.00   ne
  26100003 100.00 ano
  26100004 0.00   ne
  26100005 0.00   ne
  26100006 0.00   ne
  26100007 100.00 ano
expect table banka pv pmena pcastka
  P ""  0.00
  V ""  0.00
  P ""  0.00
  P CZK 100.00

# The rows left unpaired are offered again: the row of 111 corrected to name no partner of its own takes the entry's,
# and the next run pairs it.
change bankar variabil=111 ico=45274649 set ico=""
menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  100.00 ano
