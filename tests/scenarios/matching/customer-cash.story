# The customer run pairs the lines of cash receipts as it pairs bank rows, with the differences of the cash book: the
# payment is "Pokladna" at the voucher's rate, the voucher takes the cash kind of what it paid last and keeps its
# centre, its lines keep theirs and their pairing currency, an invoice left unpaid keeps its payment order, and an
# other receivable overpaid stays open. Expenditures and the foreign-currency cash book are left alone.
include partners.steps
setting nVrkZaplDo 1
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." stred=10
  kcs dan
  1000 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." odeslano=ano dodeslano=5.3.2026
  kcs dan
  1000 0
given invoice doklad=26100003 variabil=26100003 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
given invoice doklad=26100004 variabil=26100004 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=501 kcs=1000
given poh3 doklad=26200001 variabil=26200001 druh=FZV typfa=7 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 vystavena=1.3.2026 splatnost=20.3.2026 mena=CZK kurz=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given poh4 evidcis=R001 druh=OV ico=25063677 firma="Alfa s.r.o." variabil=7001 nazev="Nájem" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500
given poh4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given poh4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
# The first line has no pairing currency: it pays in crowns.
given poklad uct=1 doklad=P1 pv=P druh=PP datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=X mena=CZK kurz=1 castka=4600 kcs=4600 zaklad0=4600 zaklad0c=4600 ico=25063677 kdo="Alfa s.r.o."
given pokladr castka=1000 kcs=1000 zaklad0=1000 variabil=26100001 stred=20 md=211000 d=311000
given pokladr castka=1200 kcs=1200 zaklad0=1200 pmena=CZK pcastka=1200 variabil=501 md=211000 d=315000
given pokladr castka=400 kcs=400 zaklad0=400 pmena=CZK pcastka=400 variabil=26100002 md=211000 d=311000
given pokladr castka=1000 kcs=1000 zaklad0=1000 pmena=EUR pcastka=40 variabil=26100004 md=211000 d=311000
given pokladr castka=200 kcs=200 zaklad0=200 pmena=CZK pcastka=200 variabil=26200001 danzal=ano md=211000 d=324000
given pokladr castka=800 kcs=800 zaklad0=800 pmena=CZK pcastka=800 variabil=7001 md=211000 d=315000
given poklad uct=1 doklad=V1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 zaklad0=100 zaklad0c=100 ico=25063677 kdo="Alfa s.r.o."
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=26100003 md=501000 d=211000
change pokladny uct=1 set prijem=4600 vydej=100 stav=4500 prijemc=4600 vydejc=100 stavc=4500
given poklad_z doklad=V2600001 pv=P druh=VP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=10 kcs=250 ico=25063677 variabil=26100003
change kurzy mena=EUR set prijem=10 stav=10 prijemkc=250 stavkc=250

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplcastka zaplkcs zaplaceno odeslano dodeslano
  26100001 1000.00 1000.00 ano ne ""
  26100002  400.00  400.00 ne  ano 5.3.2026
  26100003    0.00    0.00 ne  ne ""
  26100004   40.00 1000.00 ano ne ""
expect table poh1p zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs zradku
  10.3.2026 Pokladna 1 P1 1 1000.00 1000.00 ano
  10.3.2026 Pokladna 1 P1 1  400.00  400.00 ano
  10.3.2026 Pokladna 1 P1 25  40.00 1000.00 ano
# Overpaid beyond the tolerance, the other receivable stays open.
expect table poh2 zaplkcs zaplaceno
  1200.00 ne
expect table poh3 zaplkcs zaplaceno
  200.00 ano
# Paid into the card, the line of 800 ticks no instalment of 500: a run ticks only one whose amount it pays.
expect table poh4 zaplkcs zaplsplat
  800.00 0
expect table poh4s zaplaceno
  ne
  ne
# A line without a pairing currency pays in crowns and keeps naming none; the line keeps its centre, not the invoice's.
expect table pokladr sparovano sparevid spardoklad danzal pmena pcastka stred
  ano FAK 26100001 ne  ""  0.00    20
  ano OST 26400001 ne  CZK 1200.00 ""
  ano FAK 26100002 ne  CZK 400.00  ""
  ano FAK 26100004 ne  EUR 40.00   ""
  ano ZAL 26200001 ano CZK 200.00  ""
  ano OPA R001     ne  CZK 800.00  ""
  ne  ""  ""       ne  CZK 100.00  ""
expect table poklad doklad druh stred sparovano
  P1 POV "" ano
  V1 PV  "" ne
expect table poklad_z sparovano
  ne
