# A set-off that names no partner pays a document of its symbol that names none either, in either run: it is sought
# under a blank partner and saved with its pairing as it is. A document of its symbol that has a partner is not its.
include partners.steps
given invoice doklad=26100001 variabil=555 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  300 0
given invoice doklad=26100002 variabil=555 druh=FV datum=1.3.2026 splatnost=20.3.2026 nazodb="Hotovostní prodej"
  kcs dan
  300 0
given zav1 doklad=FP2600001 variabil=556 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 nazdod="Drobný nákup" mena=CZK kurz=1 kcs=400 castka=400 zaklad0=400 zaklad0c=400
given zav1 doklad=FP2600002 variabil=557 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=400 castka=400 zaklad0=400 zaklad0c=400
given zapoc1 doklad=Z-1 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 variabil=555 mena=CZK kurz=1 castka=300 kcs=300 pmena=CZK pcastka=300
given zapoc1 doklad=Z-2 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 variabil=556 mena=CZK kurz=1 castka=400 kcs=400 pmena=CZK pcastka=400
given zapoc1 doklad=Z-3 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 variabil=557 mena=CZK kurz=1 castka=400 kcs=400 pmena=CZK pcastka=400

menu "Pohledávky" "Saldokonto odběratelů"
menu "Závazky" "Saldokonto dodavatelů"
expect table poh1 doklad zaplkcs zaplaceno
  26100001   0.00 ne
  26100002 300.00 ano
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001 400.00 ano
  FP2600002   0.00 ne
expect table zapoc1 doklad ico sparovano sparevid spardoklad
  Z-1 "" ano FAK 26100002
  Z-2 "" ano FAK FP2600001
  Z-3 "" ne  ""  ""
