# The supplier run pairs the unpaired set-offs of payables with the payables under their partner and symbol. A
# received invoice takes a set-off of its own currency; the others take crowns alone. An other payable overpaid by a
# set-off counts as paid. No set-off pays a received advance invoice.
include partners.steps
include customs-office.steps
setting nVrkZaplDo 1
given zav1 doklad=FP2600001 variabil=10 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav1 doklad=FP2600002 variabil=20 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
given zav1 doklad=FP2600003 variabil=30 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=1000 castka=40 zaklad0=1000 zaklad0c=40
given zav1 doklad=FP2600004 variabil=80 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=EUR kurz=25 kcs=250 castka=10 zaklad0=250 zaklad0c=10
given zav1 doklad=FP2600005 variabil=90 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000 zapoc=ano dzapoc=5.3.2026
given zav2 doklad=OP2600001 variabil=40 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=1000
given zav2 doklad=OP2600002 variabil=50 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=500
given zav3 doklad=FZ2600001 variabil=70 druh=FZP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 ex=D1 narok=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given zav4 evidcis=Z001 druh=OP ico=45274649 firma="Beta a.s." variabil=7001 nazev="Nájem" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500
given zav4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given zav4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
given zav_jcd doklad=JSD1 variabil=60 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=300
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=10 mena=CZK kurz=1 castka=1000 kcs=1000 pmena=CZK pcastka=1000
given zapoc1 doklad=Z-2 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=20 mena=CZK kurz=1 castka=500 kcs=500 pmena=CZK pcastka=500
given zapoc1 doklad=Z-5 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=50 mena=CZK kurz=1 castka=600 kcs=600 pmena=CZK pcastka=600
given zapoc1 doklad=Z-6 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=7001 mena=CZK kurz=1 castka=500 kcs=500 pmena=CZK pcastka=500
given zapoc1 doklad=Z-7 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=00000001 organ="Celní úřad Praha" variabil=60 mena=CZK kurz=1 castka=300 kcs=300 pmena=CZK pcastka=300
given zapoc1 doklad=Z-8 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=70 mena=CZK kurz=1 castka=200 kcs=200 pmena=CZK pcastka=200
given zapoc1 doklad=Z-9 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=90 mena=CZK kurz=1 castka=300 kcs=300 pmena=CZK pcastka=300
# The set-offs in euros pay what is owed in euros.
given zapoc1 doklad=Z-3 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=30 mena=EUR kurz=25 castka=40 kcs=1000 pmena=EUR pkurz=25 pcastka=40
given zapoc1 doklad=Z-4 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=40 mena=EUR kurz=25 castka=40 kcs=1000 pmena=EUR pkurz=25 pcastka=40
given zapoc1 doklad=ZZ-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=80 mena=EUR kurz=25 castka=10 kcs=250 pmena=EUR pkurz=25 pcastka=10

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplcastka zaplkcs zaplaceno zapoc dzapoc
  FP2600001 1000.00 1000.00 ano ne ""
  FP2600002  500.00  500.00 ano ne ""
  FP2600003   40.00 1000.00 ano ne ""
  FP2600004   10.00  250.00 ano ne ""
  FP2600005  300.00  300.00 ne  ne ""
expect table zav1p zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs zradku
  10.3.2026 Zápočet "" Z-1   1 1000.00 1000.00 ne
  10.3.2026 Zápočet "" Z-2   1  500.00  500.00 ne
  10.3.2026 Zápočet "" Z-9   1  300.00  300.00 ne
  10.3.2026 Zápočet "" Z-3  25   40.00 1000.00 ne
  10.3.2026 Zápočet "" ZZ-1 25   10.00  250.00 ne
# The set-off in euros pays no other payable; 600 of the second covers its 500.
expect table zav2 doklad zaplkcs zaplaceno
  OP2600001   0.00 ne
  OP2600002 600.00 ano
expect table zav3 zaplkcs zaplaceno
  0.00 ne
expect table zav4 zaplkcs zaplsplat
  500.00 1
expect table zav4s zaplaceno
  ano
  ne
expect table zav_jcd zaplkcs zaplaceno
  300.00 ano
expect table zapoc1 doklad druh sparovano sparevid spardoklad
  Z-1  ZV  ano FAK FP2600001
  Z-2  ZV  ano FAK FP2600002
  Z-5  ZOP ano OST OP2600002
  Z-6  ZOP ano OPA Z001
  Z-7  ZV  ano JSD JSD1
  Z-8  ZOP ne  ""  ""
  Z-9  ZV  ano FAK FP2600005
  Z-3  ZV  ano FAK FP2600003
  Z-4  ZOP ne  ""  ""
  ZZ-1 ZV  ano FAK FP2600004
