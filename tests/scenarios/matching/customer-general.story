# The customer run pairs the rows of general documents of both directions, with the payment "VÚD" on the date of the
# taxable supply, without an account or a rate: an expense document's row pays a receivable as it stands. An unincluded
# document pays no receivable, whatever its rows hold. The document keeps its kind.
include partners.steps
setting nVrkZaplDo 1
setting lVrkAutoObdobi ne
setting cVrkObdobi 03
setting cVrkObdZapoc 07
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000.40 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given invoice doklad=26100003 variabil=26100003 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=501 kcs=300
given poh3 doklad=26200001 variabil=26200001 druh=FZV typfa=7 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 vystavena=1.3.2026 splatnost=20.3.2026 mena=CZK kurz=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given poh4 evidcis=R001 druh=OV ico=25063677 firma="Alfa s.r.o." variabil=7001 nazev="Nájem" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500
given poh4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given poh4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
# The rows have no partner of their own: the document's applies.
given uct5 doklad=X2600001 druh=X pv=P datum=10.3.2026 uskut=9.3.2026 kcs=3000 zaklad0=3000 ico=25063677 kdo="Alfa s.r.o." ex=OS narok=X
given uct5r kcs=1000 zaklad0=1000 variabil=26100001 md=325000 d=311000
given uct5r kcs=1000 zaklad0=1000 pmena=EUR pcastka=40 variabil=26100002 md=325000 d=311000
given uct5r kcs=300 zaklad0=300 pmena=CZK pcastka=300 variabil=501 md=325000 d=315000
given uct5r kcs=200 zaklad0=200 pmena=CZK pcastka=200 variabil=26200001 md=325000 d=324000
given uct5r kcs=500 zaklad0=500 pmena=CZK pcastka=500 variabil=7001 md=325000 d=315000
given uct5 doklad=X2600002 druh=X pv=V datum=10.3.2026 uskut=10.3.2026 kcs=100 zaklad0=100 ico=25063677 kdo="Alfa s.r.o." ex=OS
given uct5r kcs=100 zaklad0=100 variabil=26100003 md=325000 d=311000
given uct5 doklad=X2600003 druh=X pv=N datum=10.3.2026 uskut=10.3.2026 kcs=100 zaklad0=100 ico=25063677 kdo="Alfa s.r.o." ex=OS
given uct5r kcs=100 zaklad0=100 variabil=26100003 md=325000 d=311000

menu "Pohledávky" "Saldokonto odběratelů"
# Paid within the tolerance, the invoice keeps its remainder of 0,40: a general document pays no rounding.
expect table poh1 doklad zaplcastka zaplkcs zbyva zaplaceno
  26100001 1000.00 1000.00 0.40 ano
  26100002   40.00 1000.00 0.00 ano
  26100003  100.00  100.00 0.00 ano
expect table poh1p zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs zradku hv
   9.3.2026 VÚD "" X2600001 0 1000.00 1000.00 ano ne
   9.3.2026 VÚD "" X2600001 0   40.00 1000.00 ano ne
  10.3.2026 VÚD "" X2600002 0  100.00  100.00 ano ne
expect table poh2 zaplkcs zaplaceno
  300.00 ano
expect table poh2p zapldatum zaplzpusob zapldoklad zaplkcs
  9.3.2026 VÚD X2600001 300.00
expect table poh3 zaplcastka zaplkcs zaplaceno
  200.00 200.00 ano
# A row of the instalment's amount ticks it.
expect table poh4 zaplkcs zaplsplat
  500.00 1
expect table poh4s zaplaceno
  ano
  ne
# A row without a pairing currency keeps naming none.
expect table uct5r variabil sparovano sparevid spardoklad pmena
  26100001 ano FAK 26100001 ""
  26100002 ano FAK 26100002 EUR
  501      ano OST 26400001 CZK
  26200001 ano ZAL 26200001 CZK
  7001     ano OPA R001     CZK
  26100003 ano FAK 26100003 ""
  26100003 ne  ""  ""       ""
expect table uct5r sparevid=FAK evidjezap sparpv
  ano P
  ano P
  ano P
expect table uct5 doklad druh variabil sparovano
  X2600001 X SOUHRN ano
  X2600002 X 26100003 ano
  X2600003 X ""     ne
# In full books the run posts nothing.
expect table uct2 doklad=X2600001 zdroj obdobi
