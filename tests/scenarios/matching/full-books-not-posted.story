# In full books a run posts nothing: the documents that it pairs keep their journal documents as they were, the
# unposted ones stay unposted, and a voucher of a closed period is paired without a word.
include partners.steps
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav1 doklad=FP2600002 variabil=20 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=200 castka=200 zaklad0=200 zaklad0c=200
given zav1 doklad=FP2600003 variabil=30 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=300 castka=300 zaklad0=300 zaklad0c=300
given zav1 doklad=FP2600004 variabil=40 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=400 castka=400 zaklad0=400 zaklad0c=400
given zav1 doklad=FP2600005 variabil=50 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
# The voucher of 1 000 is posted in the journal; the voucher of 200 belongs to a closed period, outside the year's
# balance.
given uct2 id=900 doklad=P1 zdroj="Pokladní deník" obdobi=03 datum=10.3.2026 datpripad=10.3.2026 obsah=Úhrada kcs=1000 schvaleno=ano
given uct2r md=321000 d=211000 kcs=1000 text=Úhrada
given poklad uct=1 doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=1000 kcs=1000 zaklad0=1000 zaklad0c=1000 ico=45274649 kdo="Beta a.s." id_denik=900
given pokladr castka=1000 kcs=1000 zaklad0=1000 pmena=CZK pcastka=1000 variabil=10 md=321000 d=211000
given poklad uct=1 doklad=P2 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=200 kcs=200 zaklad0=200 zaklad0c=200 ico=45274649 kdo="Beta a.s." stara=ano
given pokladr castka=200 kcs=200 zaklad0=200 pmena=CZK pcastka=200 variabil=20 md=321000 d=211000
change pokladny uct=1 set pocstav=5000 pocstavc=5000 vydej=1000 stav=4000 vydejc=1000 stavc=4000
journal recompute
given banka uct=1 doklad=1 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=300 kcs=300 ico=45274649 organ="Beta a.s."
given bankar castka=300 kcs=300 pmena=CZK pcastka=300 variabil=30 md=321000 d=221000
change banucty uct=1 set vydej=300 stav=-300 vydejzahr=300 stavzahr=-300 uver=ano
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=40 mena=CZK kurz=1 castka=400 kcs=400 pmena=CZK pcastka=400
given uct5 doklad=X2600001 druh=X pv=V datum=10.3.2026 uskut=10.3.2026 kcs=500 zaklad0=500 ico=45274649 kdo="Beta a.s." ex=OS narok=0
given uct5r kcs=500 zaklad0=500 pmena=CZK pcastka=500 variabil=50 ico=45274649 md=321000 d=325000

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001 1000.00 ano
  FP2600002  200.00 ano
  FP2600003  300.00 ano
  FP2600004  400.00 ano
  FP2600005  500.00 ano
expect table uct2 id doklad kcs
  900 P1 1000.00
expect table uct2r md d kcs text
  321000 211000 1000.00 Úhrada
expect table poklad doklad id_denik
  P1 900
  P2 0
expect table banka id_denik
  0
expect table zapoc1 id_denik
  0
expect table uct5 id_denik
  0
