# A set-off that names no currency of what it pays does not stand for crowns: it pays no invoice in crowns, no other
# payable or receivable, and only an invoice that names no currency either. There it raises the paid amount by the
# set-off's amount and the paid crowns by its crowns, at its own rate. So in both runs.
include partners.steps
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
given zav1 doklad=FP2600002 variabil=20 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena="" kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
given zav2 doklad=OP2600001 variabil=30 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=500
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=10 mena=CZK kurz=1 castka=500 kcs=500 pcastka=500
given zapoc1 doklad=Z-2 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=20 mena=CZK kurz=1 castka=500 kcs=500 pcastka=500
given zapoc1 doklad=Z-3 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=30 mena=CZK kurz=1 castka=500 kcs=500 pcastka=500

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplcastka zaplkcs zaplaceno
  FP2600001   0.00   0.00 ne
  FP2600002 500.00 500.00 ano
expect table zav1p zapldoklad zaplzpusob zaplkurz zaplcastka zaplkcs
  Z-2 Zápočet 1 500.00 500.00
expect table zav2 doklad zaplkcs zaplaceno
  OP2600001 0.00 ne
expect table zapoc1 doklad sparovano sparevid spardoklad
  Z-1 ne  ""  ""
  Z-2 ano FAK FP2600002
  Z-3 ne  ""  ""

given invoice doklad=26100001 variabil=40 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  300 0
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=50 kcs=300
given zapoc1 doklad=Z-4 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=40 mena=CZK kurz=1 castka=300 kcs=300 pcastka=300
given zapoc1 doklad=Z-5 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=50 mena=CZK kurz=1 castka=300 kcs=300 pcastka=300
menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 0.00 ne
expect table poh2 doklad zaplkcs zaplaceno
  26400001 0.00 ne
expect table zapoc1 pv=P doklad sparovano
  Z-4 ne
  Z-5 ne
