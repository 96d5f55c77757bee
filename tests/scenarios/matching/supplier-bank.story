# The supplier run pairs the rows of a bank expenditure with the open payable under the row's partner and symbol: the
# first one stored under that key, and only when its currency fits. A received invoice goes before an other payable
# of the same key; a tax advance pays only an advance invoice; a customs declaration is found under the customs office.
include partners.steps
include customs-office.steps
setting nVrkZaplDo 1
given zav1 doklad=FP2600001 variabil=123 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav1 doklad=FP2600002 variabil=200 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=2500 castka=100 zaklad0=2500 zaklad0c=100
given zav1 doklad=FP2600003 variabil=200 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=100 castka=100 zaklad0=100 zaklad0c=100
given zav1 doklad=FP2600004 variabil=300 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500 stred=10
given zav1 doklad=FP2600005 variabil=600 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=100 castka=100 zaklad0=100 zaklad0c=100
given zav2 doklad=OP2600001 variabil=300 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=500
given zav2 doklad=OP2600002 variabil=400 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=1000 odeslano=ano dodeslano=5.3.2026
given zav3 doklad=FZ2600001 variabil=500 druh=FZP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 ex=D1 narok=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given zav4 evidcis=Z001 druh=OP ico=45274649 firma="Beta a.s." variabil=7001 stred=20 nazev="Nájem" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500 odeslano=ano
given zav4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given zav4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
given zav_jcd doklad=JSD1 variabil=800 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=300
given banka uct=1 doklad=1 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=4200 kcs=4200 ico=45274649 organ="Beta a.s."
given bankar castka=1000 kcs=1000 pmena=CZK pcastka=1000 variabil=123 ico=25063677 md=321000 d=221000
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=200 md=321000 d=221000
given bankar castka=500 kcs=500 pmena=CZK pcastka=500 variabil=300 md=321000 d=221000
given bankar castka=1200 kcs=1200 pmena=CZK pcastka=1200 variabil=400 md=325000 d=221000
given bankar castka=200 kcs=200 pmena=CZK pcastka=200 variabil=500 danzal=ano md=314000 d=221000
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=600 danzal=ano md=314000 d=221000
given bankar castka=500 kcs=500 pmena=CZK pcastka=500 variabil=7001 md=325000 d=221000
given bankar castka=300 kcs=300 pmena=CZK pcastka=300 variabil=800 md=321000 d=221000
given bankar castka=300 kcs=300 pmena=CZK pcastka=300 variabil=800 ico=00000001 md=321000 d=221000
change banucty uct=1 set vydej=4200 stav=-4200 vydejzahr=4200 stavzahr=-4200 uver=ano

menu "Závazky" "Saldokonto dodavatelů"
expect table bankar variabil sparovano sparevid spardoklad danzal
  123  ne  ""  ""        ne
  200  ne  ""  ""        ne
  300  ano FAK FP2600004 ne
  400  ano OST OP2600002 ne
  500  ano ZAL FZ2600001 ano
  600  ne  ""  ""        ano
  7001 ano OPA Z001      ne
  800  ne  ""  ""        ne
  800  ano JSD JSD1      ne
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001   0.00 ne
  FP2600002   0.00 ne
  FP2600003   0.00 ne
  FP2600004 500.00 ano
  FP2600005   0.00 ne
expect table zav1p zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs zradku
  10.3.2026 Banka 1 1 1 500.00 500.00 ano
# Overpaid beyond the tolerance, the other payable stays open and leaves its payment order.
expect table zav2 doklad zaplkcs zaplaceno odeslano dodeslano
  OP2600001    0.00 ne ne ""
  OP2600002 1200.00 ne ne ""
expect table zav3 zaplkcs zaplcastka zaplaceno
  200.00 200.00 ano
expect table zav4 zaplkcs zaplsplat odeslano
  500.00 1 ne
expect table zav4s zaplaceno
  ano
  ne
expect table zav_jcd zaplkcs zaplaceno
  300.00 ano
expect table zavp_jcd zaplzpusob zapldoklad zaplkcs
  Banka 1 300.00
# The entry takes the centre of the recurring payable, paired last but for the declaration, which leaves the centre.
expect table banka variabil sparovano stred
  SOUHRN ne 20
