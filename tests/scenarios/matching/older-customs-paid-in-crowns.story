# The older foreign supplier run pays a customs declaration from a home set-off or a home cash voucher whatever their
# currency, with their crowns, as the declaration is kept in crowns; a statement pays one only when it moved crowns.
# Each money document pays as a whole, from its header, and its payment names the cash desk it came from.
include partners.steps
include customs-office.steps
given pokladny uct=E nazev="Eurová pokladna" mena=EUR
given zav_jcd doklad=JSD1 variabil=300 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=300
given zav_jcd doklad=JSD2 variabil=301 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=500
given zav_jcd doklad=JSD3 variabil=302 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=250
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=00000001 organ="Celní úřad Praha" variabil=300 mena=EUR kurz=25 castka=12 kcs=300 pmena=EUR pkurz=25 pcastka=12
given poklad uct=E doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=20 kcs=500 zaklad0=500 zaklad0c=20 ico=00000001 kdo="Celní úřad Praha" variabil=301
given pokladr castka=20 kcs=500 zaklad0=500 pmena=EUR pcastka=20 variabil=301 md=321000 d=211000
change pokladny uct=E set pocstav=2500 pocstavc=100 vydej=500 vydejc=20 stav=2000 stavc=80
given banka uct=2 doklad=1 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=10 kcs=250 ico=00000001 organ="Celní úřad Praha" variabil=302 pmena=EUR pcastka=10 devizovy=ano
given bankar castka=10 kcs=250 pmena=EUR pcastka=10 variabil=302 md=321000 d=221000
change banucty uct=2 set pocstav=5000 pocstavzah=200 vydej=250 stav=4750 vydejzahr=10 stavzahr=190

menu "Závazky" "Saldokonto zahraničních dodavatelů"
expect table zav_jcd doklad zaplkcs zaplaceno
  JSD1 300.00 ano
  JSD2 500.00 ano
  JSD3   0.00 ne
expect table zavp_jcd zapldatum zaplzpusob zaplucet zapldoklad zaplkcs
  10.3.2026 Pokladna E  P1  500.00
  10.3.2026 Zápočet  "" Z-1 300.00
expect table zapoc1 sparovano sparevid spardoklad
  ano JSD JSD1
expect table poklad sparovano sparevid spardoklad
  ano JSD JSD2
expect table banka sparovano sparevid spardoklad
  ne "" ""
