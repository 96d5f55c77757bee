# A set-off that names no partner is sought under a blank partner and its symbol: it pays the open document of its
# symbol that names no partner either, and passes over one of a partner. A set-off of a partner does not pay a
# document without one. So in both runs.
include partners.steps
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav1 doklad=FP2600002 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 nazdod="Dodavatel bez IČO" mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav1 doklad=FP2600003 variabil=20 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 nazdod="Dodavatel bez IČO" mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 organ="Dodavatel bez IČO" variabil=10 mena=CZK kurz=1 castka=1000 kcs=1000 pmena=CZK pcastka=1000
given zapoc1 doklad=Z-2 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=20 mena=CZK kurz=1 castka=500 kcs=500 pmena=CZK pcastka=500

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001    0.00 ne
  FP2600002 1000.00 ano
  FP2600003    0.00 ne
expect table zav1p id_hlava zapldoklad zaplzpusob zaplkcs
  2 Z-1 Zápočet 1000.00
expect table zapoc1 doklad sparovano sparevid spardoklad
  Z-1 ano FAK FP2600002
  Z-2 ne  ""  ""

# The customers' run seeks the same way.
given invoice doklad=26100001 variabil=30 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  700 0
given invoice doklad=26100002 variabil=30 druh=FV datum=1.3.2026 splatnost=20.3.2026 nazodb="Odběratel bez IČO"
  kcs dan
  700 0
given zapoc1 doklad=Z-3 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 organ="Odběratel bez IČO" variabil=30 mena=CZK kurz=1 castka=700 kcs=700 pmena=CZK pcastka=700
menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplaceno
  26100001   0.00 ne
  26100002 700.00 ano
expect table zapoc1 doklad sparovano sparevid spardoklad
  Z-1 ano FAK FP2600002
  Z-2 ne  ""  ""
  Z-3 ano FAK 26100002
