# In the older foreign supplier run only a statement must be in the currency of what it pays. A foreign cash
# expenditure or a foreign set-off pays the old foreign document of its partner and symbol whatever its currency,
# adding its own amount and its crowns; a set-off or a cash voucher in euros pays a customs declaration with its
# crowns.
include partners.steps
include customs-office.steps
given kurzy mena=USD nazev="Dolar" mnozstvi=1 devizy=22 vnakup=22 vprodej=22
given pokladny uct=E nazev="Eurová pokladna" mena=EUR
given zav1_z doklad=FZ-1 variabil=110 icodod=45274649 mena=EUR kurz=25 castka=40 kcs=1000 odeslano=ano
given zav3_z doklad=ZZ-1 variabil=200 icodod=45274649 mena=EUR kurz=25 castka=10 kcs=250
given zav_jcd doklad=JSD1 variabil=300 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=300
given zav_jcd doklad=JSD2 variabil=301 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=500
given poklad_z doklad=V2600001 pv=V druh=VV datum=10.3.2026 zaplaceno=10.3.2026 mena=USD kurz=22 castka=10 kcs=220 ico=45274649 variabil=200
change kurzy mena=USD set pocstav=100 pocstavkc=2200 vydej=10 vydejkc=220 stav=90 stavkc=1980
given zapoc1_z doklad=ZZ-9 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=110 mena=USD kurz=22 castka=20 kcs=440
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=00000001 organ="Celní úřad Praha" variabil=300 mena=EUR kurz=25 castka=12 kcs=300 pmena=EUR pkurz=25 pcastka=12
given poklad uct=E doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=20 kcs=500 zaklad0=500 zaklad0c=20 ico=00000001 kdo="Celní úřad Praha" variabil=301
given pokladr castka=20 kcs=500 zaklad0=500 pmena=EUR pcastka=20 variabil=301 md=321000 d=211000
change pokladny uct=E set pocstav=2500 pocstavc=100 vydej=500 vydejc=20 stav=2000 stavc=80

menu "Závazky" "Saldokonto zahraničních dodavatelů"
# Twenty dollars set off against forty euros leave the invoice open, and it leaves its payment order.
expect table zav1_z doklad zaplcastka zaplkcs zaplaceno odeslano
  FZ-1 20.00 440.00 ne ne
expect table zav1p_z zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs
  10.3.2026 Zápočet "" ZZ-9 22 20.00 440.00
expect table zav3_z zaplcastka zaplkcs zaplaceno
  10.00 220.00 ano
expect table zav3p_z zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs
  Pokladna "" V2600001 22 10.00 220.00
expect table zav_jcd doklad zaplkcs zaplaceno
  JSD1 300.00 ano
  JSD2 500.00 ano
expect table zavp_jcd zaplzpusob zaplucet zapldoklad zaplkcs
  Pokladna E  P1  500.00
  Zápočet  "" Z-1 300.00
expect table poklad_z sparovano sparevid spardoklad
  ano ZAL ZZ-1
expect table zapoc1_z sparovano sparevid spardoklad
  ano FAK FZ-1
expect table zapoc1 sparovano sparevid spardoklad
  ano JSD JSD1
expect table poklad sparovano sparevid spardoklad
  ano JSD JSD2
