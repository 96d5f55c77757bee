# The supplier run pairs the rows of expense general documents with the payables under their partner and symbol, with
# the payment "VÚD" on the date of the taxable supply, without an account or a rate. Only the first payable of a key is
# tried; overpaid beyond the tolerance it stays open. An income document's row pays a payable as it stands; an
# unincluded document pays none.
include partners.steps
include customs-office.steps
setting nVrkZaplDo 1
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav1 doklad=FP2600002 variabil=12 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=2500 castka=100 zaklad0=2500 zaklad0c=100
given zav1 doklad=FP2600003 variabil=12 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=100 castka=100 zaklad0=100 zaklad0c=100
given zav1 doklad=FP2600004 variabil=11 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=100 castka=100 zaklad0=100 zaklad0c=100
given zav2 doklad=OP2600001 variabil=13 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=500
given zav4 evidcis=Z001 druh=OP ico=45274649 firma="Beta a.s." variabil=7001 nazev="Nájem" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500
given zav4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given zav4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
given zav3 doklad=FZ2600001 variabil=30 druh=FZP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 ex=D1 narok=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given zav_jcd doklad=JSD1 variabil=50 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=300
# Each row names its partner, as a general document takes the one partner that its rows name for its own.
given uct5 doklad=X2600001 druh=X pv=V datum=10.3.2026 uskut=9.3.2026 kcs=2800 zaklad0=2800 ico=45274649 kdo="Beta a.s." ex=OS narok=0
given uct5r kcs=1000 zaklad0=1000 variabil=10 ico=45274649 md=321000 d=325000
given uct5r kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=12 ico=45274649 md=321000 d=325000
given uct5r kcs=600 zaklad0=600 pmena=CZK pcastka=600 variabil=13 ico=45274649 md=325000 d=395000
given uct5r kcs=600 zaklad0=600 pmena=CZK pcastka=600 variabil=7001 ico=45274649 md=325000 d=395000
given uct5r kcs=200 zaklad0=200 pmena=CZK pcastka=200 variabil=30 ico=45274649 md=314000 d=325000
given uct5r kcs=300 zaklad0=300 pmena=CZK pcastka=300 variabil=50 ico=00000001 md=321000 d=325000
given uct5 doklad=X2600002 druh=X pv=P datum=10.3.2026 uskut=10.3.2026 kcs=100 zaklad0=100 ico=45274649 kdo="Beta a.s." ex=OS
given uct5r kcs=100 zaklad0=100 variabil=11 md=321000 d=325000
given uct5 doklad=X2600003 druh=X pv=N datum=10.3.2026 uskut=10.3.2026 kcs=100 zaklad0=100 ico=45274649 kdo="Beta a.s." ex=OS
given uct5r kcs=100 zaklad0=100 variabil=11 md=321000 d=325000

menu "Závazky" "Saldokonto dodavatelů"
# The euro invoice of symbol 12 is stored first: the crown row does not go on to the crown invoice.
expect table zav1 doklad zaplcastka zaplkcs zaplaceno
  FP2600001 1000.00 1000.00 ano
  FP2600002    0.00    0.00 ne
  FP2600003    0.00    0.00 ne
  FP2600004  100.00  100.00 ano
expect table zav1p zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs zradku hv
   9.3.2026 VÚD "" X2600001 0 1000.00 1000.00 ano ne
  10.3.2026 VÚD "" X2600002 0  100.00  100.00 ano ne
expect table zav2 zaplkcs zaplaceno
  600.00 ne
# The card is paid into; the row of 600 ticks no instalment of 500, as a run ticks only one whose amount it pays.
expect table zav4 zaplkcs zaplsplat
  600.00 0
expect table zav3 zaplkcs zaplaceno
  200.00 ano
expect table zav_jcd zaplkcs zaplaceno
  300.00 ano
expect table zavp_jcd zapldatum zaplzpusob zaplucet zapldoklad zaplkcs
  9.3.2026 VÚD "" X2600001 300.00
expect table uct5r variabil sparovano sparevid spardoklad
  10   ano FAK FP2600001
  12   ne  ""  ""
  13   ano OST OP2600001
  7001 ano OPA Z001
  30   ano ZAL FZ2600001
  50   ano JSD JSD1
  11   ano FAK FP2600004
  11   ne  ""  ""
expect table uct5 doklad druh variabil sparovano
  X2600001 X SOUHRN ne
  X2600002 X 11     ano
  X2600003 X ""     ne
