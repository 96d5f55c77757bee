# A foreign set-off of older data names its currency in `mena` alone, without a pairing currency: it pays in that
# currency, so the customer run pays the euro invoice of its symbol and not the crown one, and the supplier run pays
# no crown invoice with it.
include partners.steps
given invoice doklad=26100001 variabil=777 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=777 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given zav1 doklad=FP2600001 variabil=200 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zapoc1_z doklad=Z-1 pv=P druh=ZP datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=777 mena=EUR kurz=25 castka=40 kcs=1000
given zapoc1_z doklad=Z-2 pv=V druh=ZV datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=200 mena=EUR kurz=25 castka=40 kcs=1000

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplcastka zaplaceno
  26100001    0.00  0.00 ne
  26100002 1000.00 40.00 ano
expect table poh1p zapldoklad zaplkurz zaplcastka zaplkcs
  Z-1 25 40.00 1000.00

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001 0.00 ne
# The paid set-off names the invoice and the currency in which it paid it; the other stays unpaired.
expect table zapoc1_z doklad pmena pcastka sparovano spardoklad
  Z-1 EUR 40.00 ano 26100002
  Z-2 ""   0.00 ne  ""
