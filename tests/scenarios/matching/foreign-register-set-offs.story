# The company keeps its set-offs of every currency in one register, where a set-off carries the currency of what it
# pays. The runs read that register alone: a set-off left in the older register of foreign set-offs is paired by
# neither run, and the invoice of its symbol stays open, while a set-off in euros of the one register pays the same
# kind of invoice.
include partners.steps
given zav1 doklad=FP2600001 variabil=30 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=1000 castka=40 zaklad0=1000 zaklad0c=40
given zav1 doklad=FP2600002 variabil=31 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=1000 castka=40 zaklad0=1000 zaklad0c=40
given zapoc1_z doklad=ZZ-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=30 mena=EUR kurz=25 castka=40 kcs=1000 pmena=EUR pcastka=40
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=31 mena=EUR kurz=25 castka=40 kcs=1000 pmena=EUR pkurz=25 pcastka=40
given invoice doklad=26100001 variabil=40 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given zapoc1_z doklad=ZZ-2 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=40 mena=EUR kurz=25 castka=40 kcs=1000 pmena=EUR pcastka=40

menu "Závazky" "Saldokonto dodavatelů"
menu "Pohledávky" "Saldokonto odběratelů"
expect table zav1 doklad zaplcastka zaplkcs zaplaceno
  FP2600001  0.00    0.00 ne
  FP2600002 40.00 1000.00 ano
expect table zav1p zapldoklad
  Z-1
expect table poh1 doklad zaplcastka zaplkcs zaplaceno
  26100001 0.00 0.00 ne
expect table poh1p zapldoklad
expect table zapoc1_z doklad druh sparovano sparevid spardoklad
  ZZ-1 ZOP ne "" ""
  ZZ-2 ZOV ne "" ""
