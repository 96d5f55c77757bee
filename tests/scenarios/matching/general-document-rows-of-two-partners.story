# A general document whose rows pay documents of two partners pays both, each row under its own partner or the
# document's, and the document keeps its partner: the run writes the pairing alone. So in the customer run and in
# the supplier run.
include partners.steps
include customs-office.steps
given cisico ico=47114983 nazev="Gama"
given invoice doklad=26100001 variabil=101 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=47114983 kdo="Gama" variabil=201 kcs=100
given uct5 doklad=X2600001 druh=X pv=P datum=10.3.2026 uskut=9.3.2026 kcs=200 zaklad0=200 ico=25063677 kdo="Alfa s.r.o." ex=OS narok=X
given uct5r kcs=100 zaklad0=100 variabil=101 md=325000 d=311000
given uct5r kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=201 ico=47114983 md=325000 d=315000
# Beta's invoice and the customs office's declaration, paid by one document of Beta.
given zav1 doklad=FP2600001 variabil=104 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=100 castka=100 zaklad0=100 zaklad0c=100
given zav_jcd doklad=JSD1 variabil=504 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=100
given uct5 doklad=X2600002 druh=X pv=V datum=10.3.2026 uskut=9.3.2026 kcs=200 zaklad0=200 ico=45274649 kdo="Beta a.s." ex=OS narok=0
given uct5r kcs=100 zaklad0=100 variabil=104 md=321000 d=325000
given uct5r kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=504 ico=00000001 md=321000 d=325000

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 100.00 ano
expect table poh2 doklad zaplkcs zaplaceno
  26400001 100.00 ano

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001 100.00 ano
expect table zav_jcd doklad zaplkcs zaplaceno
  JSD1 100.00 ano
expect table uct5 doklad ico kdo sparovano
  X2600001 25063677 "Alfa s.r.o." ano
  X2600002 45274649 "Beta a.s."   ano
expect table uct5r variabil ico sparovano
  101 ""       ano
  201 47114983 ano
  104 ""       ano
  504 00000001 ano
