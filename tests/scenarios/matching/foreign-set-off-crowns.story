# A set-off of 200 EUR at 25 (5 000 Kč) pays the euro invoice of its symbol with both its amounts: 200 EUR and
# 5 000 Kč, at its own rate. The run writes the set-off's pairing and kind and leaves its currency, rate and amounts
# as they were, in either run.
include partners.steps
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=5000 castka=200 zaklad0=5000 zaklad0c=200
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=10 mena=EUR kurz=25 castka=200 kcs=5000 pmena=EUR pkurz=25 pcastka=200
given invoice doklad=26100001 variabil=777 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  200 0
given zapoc1 doklad=Z-2 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=777 mena=EUR kurz=25 castka=200 kcs=5000 pmena=EUR pkurz=25 pcastka=200

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 zaplcastka zaplkcs zaplaceno
  200.00 5000.00 ano
expect table zav1p zaplzpusob zapldoklad zaplkurz zaplcastka zaplkcs
  Zápočet Z-1 25 200.00 5000.00
menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 zaplcastka zaplkcs zaplaceno
  200.00 5000.00 ano
expect table poh1p zaplzpusob zapldoklad zaplkurz zaplcastka zaplkcs
  Zápočet Z-2 25 200.00 5000.00
expect table zapoc1 doklad druh mena kurz castka kcs pmena pkurz pcastka sparovano spardoklad
  Z-1 ZV EUR 25 200.00 5000.00 EUR 25 200.00 ano FP2600001
  Z-2 ZP EUR 25 200.00 5000.00 EUR 25 200.00 ano 26100001
