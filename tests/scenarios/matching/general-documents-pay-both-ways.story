# A general document pays in both directions: the row of an expense document pays an issued invoice in the customer
# run, and the row of an income document a received invoice in the supplier run, with its amounts as they stand. A
# document marked as not included pays nothing.
include partners.steps
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  500 0
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=800 castka=800 zaklad0=800 zaklad0c=800
given zav1 doklad=FP2600002 variabil=11 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=300 castka=300 zaklad0=300 zaklad0c=300
given uct5 doklad=X2600001 druh=X pv=V datum=10.3.2026 uskut=9.3.2026 kcs=1000 zaklad0=1000 ico=25063677 kdo="Alfa s.r.o." ex=OS narok=0
given uct5r kcs=1000 zaklad0=1000 variabil=26100001 md=325000 d=311000
given uct5 doklad=X2600002 druh=X pv=P datum=10.3.2026 uskut=8.3.2026 kcs=800 zaklad0=800 ico=45274649 kdo="Beta a.s." ex=OS narok=X
given uct5r kcs=800 zaklad0=800 variabil=10 md=321000 d=325000
given uct5 doklad=X2600003 druh=X pv=N datum=10.3.2026 uskut=10.3.2026 kcs=500 zaklad0=500 ico=25063677 kdo="Alfa s.r.o." ex=OS
given uct5r kcs=500 zaklad0=500 variabil=26100002 md=325000 d=311000
given uct5 doklad=X2600004 druh=X pv=N datum=10.3.2026 uskut=10.3.2026 kcs=300 zaklad0=300 ico=45274649 kdo="Beta a.s." ex=OS
given uct5r kcs=300 zaklad0=300 variabil=11 md=321000 d=325000

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 1000.00 ano
  26100002    0.00 ne
expect table poh1p zapldatum zaplzpusob zapldoklad zaplkcs
  9.3.2026 VÚD X2600001 1000.00

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001 800.00 ano
  FP2600002   0.00 ne
expect table zav1p zapldatum zaplzpusob zapldoklad zaplkcs
  8.3.2026 VÚD X2600002 800.00
expect table uct5r variabil sparovano sparevid spardoklad
  26100001 ano FAK 26100001
  10       ano FAK FP2600001
  26100002 ne  ""  ""
  11       ne  ""  ""
