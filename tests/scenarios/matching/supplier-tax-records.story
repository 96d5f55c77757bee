# In tax records a received invoice overpaid within the tolerance gets a negative rounding payment, and a foreign one
# whose crowns fall short an exchange difference; the paying documents are posted again into the cash journal by the
# columns of what they paid. A line without a pairing currency pays its crowns, and an invoice paid exactly gets no
# rounding.
company tax-records
include partners.steps
setting nVrkZaplDo 1
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav1 doklad=FP2600002 variabil=20 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=1000 castka=40 zaklad0=1000 zaklad0c=40
given zav1 doklad=FP2600003 variabil=30 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
given banka uct=1 doklad=1 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=1000.60 kcs=1000.60 ico=45274649 organ="Beta a.s."
given bankar castka=1000.60 kcs=1000.60 pmena=CZK pcastka=1000.60 variabil=10
change banucty uct=1 set pocstav=5000 pocstavzah=5000 vydej=1000.60 stav=3999.40 vydejzahr=1000.60 stavzahr=3999.40
given poklad uct=1 doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=960 kcs=960 zaklad0=960 zaklad0c=960 ico=45274649 kdo="Beta a.s."
given pokladr castka=960 kcs=960 zaklad0=960 pmena=EUR pcastka=40 variabil=20
given poklad uct=1 doklad=P2 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=500 kcs=500 zaklad0=500 zaklad0c=500 ico=45274649 kdo="Beta a.s."
given pokladr castka=500 kcs=500 zaklad0=500 variabil=30
change pokladny uct=1 set pocstav=5000 pocstavc=5000 vydej=1460 stav=3540 vydejc=1460 stavc=3540

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplcastka zaplkcs zaplaceno
  FP2600001 1000.00 1000.00 ano
  FP2600002   40.00 1000.00 ano
  FP2600003  500.00  500.00 ano
expect table zav1p zapldoklad zaplzpusob zaplkurz zaplcastka zaplkcs hv kr
  1  Banka    1 1000.60 1000.60 ne  ne
  1  Banka    1   -0.60   -0.60 ano ne
  P1 Pokladna 1   40.00  960.00 ne  ne
  P1 Pokladna 0    0.00   40.00 ne  ano
  P2 Pokladna 1  500.00  500.00 ne  ne
expect table uct8 zdroj doklad kcs
  "Bankovní výpisy" 1 1000.60
  "Pokladní deník" P1  960.00
  "Pokladní deník" P2  500.00
expect table uct8r sparevid=FAK sloupec pv
  3.05. V
  3.05. V
  3.05. V
