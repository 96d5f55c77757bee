# A payment from the cash book carries the rate of its voucher: a voucher of the euro cash desk pays a euro invoice at
# its own rate, not at the invoice's. A crown voucher whose line pays in euros names no rate of euros: its payment
# carries the rate at which its euros are its crowns, the invoice's, and not 1, which would make 40 euros 40 crowns.
# So in the customer run and in the supplier run alike.
include partners.steps
given pokladny uct=E nazev="Eurová pokladna" mena=EUR
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  40 0
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=2500 castka=100 zaklad0=2500 zaklad0c=100
given zav1 doklad=FP2600002 variabil=11 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=1000 castka=40 zaklad0=1000 zaklad0c=40
given poklad uct=E doklad=P1 pv=P druh=PP datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=X mena=EUR kurz=24 castka=40 kcs=960 zaklad0=960 zaklad0c=40 ico=25063677 kdo="Alfa s.r.o."
given pokladr castka=40 kcs=960 zaklad0=960 pmena=EUR pcastka=40 variabil=26100001 md=211000 d=311000
given poklad uct=1 doklad=P2 pv=P druh=PP datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=X mena=CZK kurz=1 castka=1000 kcs=1000 zaklad0=1000 zaklad0c=1000 ico=25063677 kdo="Alfa s.r.o."
given pokladr castka=1000 kcs=1000 zaklad0=1000 pmena=EUR pcastka=40 variabil=26100002 md=211000 d=311000
given poklad uct=E doklad=P3 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=EUR kurz=24 castka=100 kcs=2400 zaklad0=2400 zaklad0c=100 ico=45274649 kdo="Beta a.s."
given pokladr castka=100 kcs=2400 zaklad0=2400 pmena=EUR pcastka=100 variabil=10 md=321000 d=211000
given poklad uct=1 doklad=P4 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=1000 kcs=1000 zaklad0=1000 zaklad0c=1000 ico=45274649 kdo="Beta a.s."
given pokladr castka=1000 kcs=1000 zaklad0=1000 pmena=EUR pcastka=40 variabil=11 md=321000 d=211000
change pokladny uct=E set pocstav=2400 pocstavc=100 prijem=960 prijemc=40 vydej=2400 vydejc=100 stav=960 stavc=40
change pokladny uct=1 set pocstav=1000 pocstavc=1000 prijem=1000 prijemc=1000 vydej=1000 vydejc=1000 stav=1000 stavc=1000

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1p zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs
  Pokladna E P1 24 40.00  960.00
  Pokladna 1 P2 25 40.00 1000.00

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1p zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs
  Pokladna E P3 24 100.00 2400.00
  Pokladna 1 P4 25  40.00 1000.00
