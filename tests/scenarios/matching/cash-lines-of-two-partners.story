# A cash voucher whose lines pay documents of two partners pays both: a line with a partner of its own keeps him when
# another line of the voucher is paired first. So in the supplier run and in the customer run.
include partners.steps
include customs-office.steps
given cisico ico=47114983 nazev="Gama"
given zav1 doklad=FP2600001 variabil=104 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=100 castka=100 zaklad0=100 zaklad0c=100
given zav_jcd doklad=JSD1 variabil=504 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=100
given poklad uct=1 doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=200 kcs=200 zaklad0=200 zaklad0c=200 ico=45274649 kdo="Beta a.s."
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=104 md=321000 d=211000
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=504 ico=00000001 md=321000 d=211000
given invoice doklad=26100001 variabil=101 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=47114983 kdo="Gama" variabil=201 kcs=100
given poklad uct=1 doklad=P2 pv=P druh=PP datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=X mena=CZK kurz=1 castka=200 kcs=200 zaklad0=200 zaklad0c=200 ico=25063677 kdo="Alfa s.r.o."
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=101 md=211000 d=311000
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=201 ico=47114983 md=211000 d=315000
change pokladny uct=1 set pocstav=5000 pocstavc=5000 prijem=200 prijemc=200 vydej=200 vydejc=200 stav=5000 stavc=5000

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001 100.00 ano
expect table zav_jcd doklad zaplkcs zaplaceno
  JSD1 100.00 ano

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 100.00 ano
expect table poh2 doklad zaplkcs zaplaceno
  26400001 100.00 ano
# A line that leaves its partner to the voucher still leaves it so: the run writes the pairing alone.
expect table pokladr variabil ico sparovano
  104 ""       ano
  504 00000001 ano
  101 ""       ano
  201 47114983 ano
