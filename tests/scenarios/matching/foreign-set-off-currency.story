# A set-off pays in the currency in which it names the paid document. One of older data that names its currency in
# `mena` alone, without a pairing currency, pays neither the euro invoice of its symbol nor the crown one: its amount
# is not taken for crowns. The set-offs of the foreign register are left to the older foreign runs.
include partners.steps
given invoice doklad=26100001 variabil=777 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=777 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given zav1 doklad=FP2600001 variabil=200 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav2 doklad=OP2600001 variabil=201 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=1000
given zapoc1 doklad=Z-1 pv=P druh=ZOV datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=777 mena=EUR kurz=25 castka=40 kcs=1000
given zapoc1 doklad=Z-2 pv=V druh=ZOP datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=200 mena=EUR kurz=25 castka=40 kcs=1000
given zapoc1 doklad=Z-3 pv=V druh=ZOP datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=201 mena=CZK kurz=1 castka=1000 kcs=1000
given zapoc1_z doklad=ZZ-1 pv=P druh=ZP datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=777 mena=EUR kurz=25 castka=40 kcs=1000 pmena=EUR pcastka=40

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplcastka zaplaceno
  26100001 0.00 0.00 ne
  26100002 0.00 0.00 ne
expect table poh1p zapldoklad

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001 0.00 ne
expect table zav2 doklad zaplkcs zaplaceno
  OP2600001 0.00 ne
expect table zapoc1 doklad pmena sparovano spardoklad
  Z-1 "" ne ""
  Z-2 "" ne ""
  Z-3 "" ne ""
expect table zapoc1_z doklad sparovano spardoklad
  ZZ-1 ne ""
