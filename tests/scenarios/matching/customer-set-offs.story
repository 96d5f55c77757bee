# The customer run pairs the unpaired set-offs of receipts with the receivables of their symbol, partner and currency:
# a payment "Zápočet" of the set-off's amounts, and the set-off takes the set-off kind of what it paid. A set-off in
# euros pays an invoice in euros. No set-off pays an advance invoice.
include partners.steps
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=45274649 nazodb="Beta a.s."
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
given invoice doklad=26100003 variabil=26100003 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." zapoc=ano dzapoc=5.3.2026
  kcs dan
  1000 0
given invoice doklad=26100004 variabil=26100004 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  500 0
given invoice doklad=26100005 variabil=26100005 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given invoice doklad=26100006 variabil=26100006 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  10 0
given poh3 doklad=26200001 variabil=26200001 druh=FZV typfa=7 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 vystavena=1.3.2026 splatnost=20.3.2026 mena=CZK kurz=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=501 kcs=300
given poh4 evidcis=R001 druh=OV ico=25063677 firma="Alfa s.r.o." variabil=7001 nazev="Nájem" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500
given poh4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given poh4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
given zapoc1 doklad=Z-1 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=26100001 mena=CZK kurz=1 castka=1000 kcs=1000 pmena=CZK pcastka=1000
given zapoc1 doklad=Z-2 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=26100003 mena=CZK kurz=1 castka=300 kcs=300 pmena=CZK pcastka=300
given zapoc1 doklad=Z-3 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=26100004 mena=CZK kurz=1 castka=500 kcs=500 pmena=CZK pcastka=500
given zapoc1 doklad=Z-5 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=26200001 mena=CZK kurz=1 castka=200 kcs=200 pmena=CZK pcastka=200
given zapoc1 doklad=Z-6 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=501 mena=CZK kurz=1 castka=300 kcs=300 pmena=CZK pcastka=300
given zapoc1 doklad=Z-7 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=7001 mena=CZK kurz=1 castka=500 kcs=500 pmena=CZK pcastka=500
given zapoc1 doklad=Z-8 druh=ZV pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=26100004 mena=CZK kurz=1 castka=500 kcs=500 pmena=CZK pcastka=500
given zapoc1 doklad=Z-4 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=26100005 mena=EUR kurz=25 castka=40 kcs=1000 pmena=EUR pkurz=25 pcastka=40
given zapoc1 doklad=ZZ-1 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=26100006 mena=EUR kurz=25 castka=10 kcs=250 pmena=EUR pkurz=25 pcastka=10

menu "Pohledávky" "Saldokonto odběratelů"
# Of the two invoices of one symbol the set-off pays its partner's; one paying in part takes the invoice out of its
# set-off.
expect table poh1 doklad zaplcastka zaplkcs zaplaceno zapoc dzapoc
  26100001    0.00    0.00 ne  ne  ""
  26100002 1000.00 1000.00 ano ne  ""
  26100003  300.00  300.00 ne  ne  ""
  26100004  500.00  500.00 ano ne  ""
  26100005   40.00 1000.00 ano ne  ""
  26100006   10.00  250.00 ano ne  ""
expect table poh1p zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs zradku
  10.3.2026 Zápočet "" Z-1   1 1000.00 1000.00 ne
  10.3.2026 Zápočet "" Z-2   1  300.00  300.00 ne
  10.3.2026 Zápočet "" Z-3   1  500.00  500.00 ne
  10.3.2026 Zápočet "" Z-4  25   40.00 1000.00 ne
  10.3.2026 Zápočet "" ZZ-1 25   10.00  250.00 ne
expect table poh3 zaplkcs zaplaceno
  0.00 ne
expect table poh3p zaplzpusob zapldoklad zaplkcs
expect table poh2 zaplkcs zaplaceno
  300.00 ano
expect table poh4 zaplkcs zaplsplat
  500.00 1
expect table poh4s zaplaceno
  ano
  ne
expect table zapoc1 doklad druh sparovano sparevid spardoklad
  Z-1 ZP  ano FAK 26100002
  Z-2 ZP  ano FAK 26100003
  Z-3 ZP  ano FAK 26100004
  Z-5 ZOV ne  ""  ""
  Z-6 ZOV ano OST 26400001
  Z-7 ZOV ano OPA R001
  Z-8 ZV  ne  ""  ""
  Z-4  ZP ano FAK 26100005
  ZZ-1 ZP ano FAK 26100006
