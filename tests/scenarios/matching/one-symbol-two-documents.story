# Two open documents of one partner share a symbol, and one paying document has a row for each: the first row pays
# the first document, which drops out once paid, so that the second row pays the second. (The customer run leaves a
# payment that fits several open documents to the user, as several-candidates shows.)
include partners.steps
setting nVrkZaplDo 1
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1500 castka=1500 zaklad0=1500 zaklad0c=1500
given zav1 doklad=FP2600002 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
given zav2 doklad=OP2600001 variabil=20 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=300
given zav2 doklad=OP2600002 variabil=20 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=700
given poklad uct=1 doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=3000 kcs=3000 zaklad0=3000 zaklad0c=3000 ico=45274649 kdo="Beta a.s."
given pokladr castka=1500 kcs=1500 zaklad0=1500 pmena=CZK pcastka=1500 variabil=10 md=321000 d=211000
given pokladr castka=500 kcs=500 zaklad0=500 pmena=CZK pcastka=500 variabil=10 md=321000 d=211000
given pokladr castka=300 kcs=300 zaklad0=300 pmena=CZK pcastka=300 variabil=20 md=325000 d=211000
given pokladr castka=700 kcs=700 zaklad0=700 pmena=CZK pcastka=700 variabil=20 md=325000 d=211000
change pokladny uct=1 set pocstav=5000 pocstavc=5000 vydej=3000 stav=2000 vydejc=3000 stavc=2000
menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001 1500.00 ano
  FP2600002  500.00 ano
expect table zav1p zapldoklad zaplkcs
  P1 1500.00
  P1  500.00
expect table zav2 doklad zaplkcs zaplaceno
  OP2600001 300.00 ano
  OP2600002 700.00 ano
expect table pokladr variabil pcastka sparovano spardoklad
  10 1500.00 ano FP2600001
  10  500.00 ano FP2600002
  20  300.00 ano OP2600001
  20  700.00 ano OP2600002

