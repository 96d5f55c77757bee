# A home set-off of older data that names the euro invoice it settles (40 EUR for 1 000 Kč) pays that invoice in
# euros, and keeps naming the currency and amount in which it paid.
include partners.steps
given invoice doklad=26100002 variabil=779 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given zapoc1 doklad=Z-1 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=779 mena=CZK kurz=1 castka=1000 kcs=1000 pmena=EUR pkurz=25 pcastka=40
menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 zaplcastka zaplkcs zaplaceno
  40.00 1000.00 ano
expect table poh1p zapldoklad zaplkurz zaplcastka zaplkcs
  Z-1 25 40.00 1000.00
expect table zapoc1 mena kcs pmena pkurz pcastka sparovano spardoklad
  CZK 1000.00 EUR 25 40.00 ano 26100002
