# The supplier run pairs the lines of cash expenditures with the payables under their partner and symbol: "Pokladna"
# at the voucher's rate, and the voucher takes the cash kind of what it paid last. A line without a pairing currency
# pays in crowns; a line in euros pays no other payable; an invoice paid in part keeps its payment order. Receipts
# are left alone.
include partners.steps
include customs-office.steps
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav1 doklad=FP2600002 variabil=70 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000 odeslano=ano dodeslano=5.3.2026
given zav1 doklad=FP2600003 variabil=40 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=100 castka=100 zaklad0=100 zaklad0c=100
given zav2 doklad=OP2600001 variabil=20 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=1000
given zav3 doklad=FZ2600001 variabil=30 druh=FZP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 ex=D1 narok=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given zav4 evidcis=Z001 druh=OP ico=45274649 firma="Beta a.s." variabil=7001 nazev="Nájem" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500 odeslano=ano
given zav4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given zav4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
given zav_jcd doklad=JSD1 variabil=50 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=300
given poklad uct=1 doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=3500 kcs=3500 zaklad0=3500 zaklad0c=3500 ico=45274649 kdo="Beta a.s."
given pokladr castka=1000 kcs=1000 zaklad0=1000 variabil=10 md=321000 d=211000
given pokladr castka=1000 kcs=1000 zaklad0=1000 pmena=EUR pcastka=40 variabil=20 md=325000 d=211000
given pokladr castka=200 kcs=200 zaklad0=200 pmena=CZK pcastka=200 variabil=30 danzal=ano md=314000 d=211000
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=40 danzal=ano md=321000 d=211000
given pokladr castka=800 kcs=800 zaklad0=800 pmena=CZK pcastka=800 variabil=7001 md=325000 d=211000
given pokladr castka=400 kcs=400 zaklad0=400 pmena=CZK pcastka=400 variabil=70 md=321000 d=211000
given poklad uct=1 doklad=P2 pv=P druh=PP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 zaklad0=100 zaklad0c=100 ico=45274649 kdo="Beta a.s."
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=40 md=211000 d=321000
# A voucher has one partner: the customs office is paid by a voucher of its own.
given poklad uct=1 doklad=P3 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=300 kcs=300 zaklad0=300 zaklad0c=300 ico=00000001 kdo="Celní úřad Praha"
given pokladr castka=300 kcs=300 zaklad0=300 pmena=CZK pcastka=300 variabil=50 md=321000 d=211000
change pokladny uct=1 set pocstav=5000 pocstavc=5000 prijem=100 vydej=3800 stav=1300 prijemc=100 vydejc=3800 stavc=1300

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplcastka zaplkcs zaplaceno odeslano dodeslano
  FP2600001 1000.00 1000.00 ano ne  ""
  FP2600002  400.00  400.00 ne  ano 5.3.2026
  FP2600003    0.00    0.00 ne  ne  ""
expect table zav1p zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs zradku
  10.3.2026 Pokladna 1 P1 1 1000.00 1000.00 ano
  10.3.2026 Pokladna 1 P1 1  400.00  400.00 ano
expect table zav2 zaplkcs
  0.00
expect table zav3 zaplkcs zaplaceno
  200.00 ano
# Paid into the card, the row of 800 ticks no instalment of 500, as a run ticks only one whose amount it pays; the card
# leaves its payment order.
expect table zav4 zaplkcs zaplsplat odeslano
  800.00 0 ne
expect table zav4s zaplaceno
  ne
  ne
expect table zav_jcd zaplkcs zaplaceno
  300.00 ano
expect table zavp_jcd zaplzpusob zaplucet zapldoklad zaplkcs
  Pokladna 1 P3 300.00
# The line without a pairing currency keeps naming none.
expect table pokladr variabil sparovano sparevid spardoklad danzal pmena
  10   ano FAK FP2600001 ne  ""
  20   ne  ""  ""        ne  EUR
  30   ano ZAL FZ2600001 ano CZK
  40   ne  ""  ""        ano CZK
  7001 ano OPA Z001      ne  CZK
  70   ano FAK FP2600002 ne  CZK
  40   ne  ""  ""        ne  CZK
  50   ano JSD JSD1      ne  CZK
expect table poklad doklad druh sparovano
  P1 POP ne
  P2 PP  ne
  P3 PFP ano
