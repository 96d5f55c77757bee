# The supplier run pairs no set-off with a received advance invoice: a set-off whose symbol only an advance invoice
# carries stays unpaired, its kind as it was, and the advance invoice stays open and unpaid by it.
include partners.steps
given zav3 doklad=FZ2600001 variabil=70 druh=FZP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 ex=D1 narok=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=70 mena=CZK kurz=1 castka=200 kcs=200 pmena=CZK pcastka=200

menu "Závazky" "Saldokonto dodavatelů"
expect table zapoc1 doklad druh sparovano sparevid spardoklad id_evid id_plat
  Z-1 ZOP ne "" "" 0 0
expect table zav3 zaplkcs zaplcastka zaplaceno
  0.00 0.00 ne
expect table zav3p zapldoklad
