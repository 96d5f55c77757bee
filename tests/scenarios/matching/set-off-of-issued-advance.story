# The customer run pairs no set-off with an issued advance invoice: a set-off whose symbol only an advance invoice
# carries stays unpaired, its kind as it was, and the advance invoice stays open and unpaid by it.
include partners.steps
given poh3 doklad=26200001 variabil=26200001 druh=FZV typfa=7 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 vystavena=1.3.2026 splatnost=20.3.2026 mena=CZK kurz=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given zapoc1 doklad=Z-1 druh=ZOV pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=26200001 mena=CZK kurz=1 castka=200 kcs=200 pmena=CZK pcastka=200

menu "Pohledávky" "Saldokonto odběratelů"
expect table zapoc1 doklad druh sparovano sparevid spardoklad id_evid id_plat
  Z-1 ZOV ne "" "" 0 0
expect table poh3 zaplkcs zaplcastka zaplaceno
  0.00 0.00 ne
expect table poh3p zapldoklad
