# A general document has no rate: the payments that its rows make carry the rate 0 and no account, in crowns and in
# euros alike, in the customer run and in the supplier run.
include partners.steps
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given poh3 doklad=26200001 variabil=26200001 druh=FZV typfa=7 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 vystavena=1.3.2026 splatnost=20.3.2026 mena=CZK kurz=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=800 castka=800 zaklad0=800 zaklad0c=800
given zav1 doklad=FP2600002 variabil=12 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=2500 castka=100 zaklad0=2500 zaklad0c=100
given uct5 doklad=X2600001 druh=X pv=P datum=10.3.2026 uskut=9.3.2026 kcs=2200 zaklad0=2200 ico=25063677 kdo="Alfa s.r.o." ex=OS narok=X
given uct5r kcs=1000 zaklad0=1000 variabil=26100001 md=325000 d=311000
given uct5r kcs=1000 zaklad0=1000 pmena=EUR pcastka=40 variabil=26100002 md=325000 d=311000
given uct5r kcs=200 zaklad0=200 pmena=CZK pcastka=200 variabil=26200001 md=325000 d=324000
given uct5 doklad=X2600002 druh=X pv=V datum=10.3.2026 uskut=9.3.2026 kcs=3250 zaklad0=3250 ico=45274649 kdo="Beta a.s." ex=OS narok=0
given uct5r kcs=800 zaklad0=800 pmena=CZK pcastka=800 variabil=10 md=321000 d=325000
given uct5r kcs=2450 zaklad0=2450 pmena=EUR pcastka=100 variabil=12 md=321000 d=325000

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1p zaplzpusob zapldoklad zaplucet zaplkurz zaplcastka zaplkcs
  VÚD X2600001 "" 0 1000.00 1000.00
  VÚD X2600001 "" 0   40.00 1000.00
expect table poh3p zaplzpusob zapldoklad zaplucet zaplkurz zaplcastka zaplkcs
  VÚD X2600001 "" 0 200.00 200.00

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1p zaplzpusob zapldoklad zaplucet zaplkurz zaplcastka zaplkcs
  VÚD X2600002 "" 0  800.00  800.00
  VÚD X2600002 "" 0  100.00 2450.00
