# The older foreign supplier run pairs whole money documents of money out with the old foreign received invoices and
# advance invoices under the partner and symbol, and with customs declarations; a document counts as paid when what
# is paid covers it. A cash document or set-off pays only a document of its own currency, and a paired document's
# rows are marked too, so that the supplier run does not pay them again.
include partners.steps
include customs-office.steps
given kurzy mena=USD nazev="Dolar" mnozstvi=1 devizy=22 vnakup=22 vprodej=22
given zav1_z doklad=FZ-1 variabil=100 icodod=45274649 mena=EUR kurz=25 castka=40 kcs=1000 odeslano=ano
given zav1_z doklad=FZ-2 variabil=110 icodod=45274649 mena=EUR kurz=25 castka=40 kcs=1000 odeslano=ano
given zav3_z doklad=ZZ-1 variabil=200 icodod=45274649 mena=EUR kurz=25 castka=10 kcs=250
given zav_jcd doklad=JSD1 variabil=300 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icocel=00000001 nazcel="Celní úřad Praha" mena=CZK kurz=1 kcs=300
# A statement paying more than the invoice, and one in dollars.
given banka uct=2 doklad=1 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=41 kcs=1025 ico=45274649 organ="Beta a.s." variabil=100 pmena=EUR pcastka=41 devizovy=ano
given bankar castka=41 kcs=1025 pmena=EUR pcastka=41 variabil=100 md=321000 d=221000
given banka uct=2 doklad=2 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=20 kcs=500 ico=45274649 organ="Beta a.s." variabil=110 pmena=USD pcastka=22 devizovy=ano
given bankar castka=20 kcs=500 pmena=USD pcastka=22 variabil=110 md=321000 d=221000
change banucty uct=2 set pocstav=5000 pocstavzah=200 vydej=1525 stav=3475 vydejzahr=61 stavzahr=139
# A foreign cash expenditure in dollars, one in euros, and a set-off in dollars.
given poklad_z doklad=V2600001 pv=V druh=VV datum=10.3.2026 zaplaceno=10.3.2026 mena=USD kurz=22 castka=10 kcs=220 ico=45274649 variabil=200
given poklad_z doklad=V2600002 pv=V druh=VV datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=10 kcs=250 ico=45274649 variabil=200
change kurzy mena=EUR set pocstav=100 pocstavkc=2500 vydej=10 vydejkc=250 stav=90 stavkc=2250
change kurzy mena=USD set pocstav=100 pocstavkc=2200 vydej=10 vydejkc=220 stav=90 stavkc=1980
given zapoc1_z doklad=ZZ-9 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=110 mena=USD kurz=22 castka=20 kcs=440
# A home cash expenditure to the customs office, summed up on its header.
given poklad uct=1 doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=300 kcs=300 zaklad0=300 zaklad0c=300 ico=00000001 kdo="Celní úřad Praha" variabil=300
given pokladr castka=300 kcs=300 zaklad0=300 variabil=300 md=321000 d=211000
change pokladny uct=1 set pocstav=5000 pocstavc=5000 vydej=300 stav=4700 vydejc=300 stavc=4700

screenshot matching-foreign-supplier-run after 1
menu "Závazky" "Saldokonto zahraničních dodavatelů"
# Overpaid, the invoice counts as paid; the dollars pay nothing.
expect table zav1_z doklad zaplcastka zaplkcs zaplaceno odeslano
  FZ-1 41.00 1025.00 ano ano
  FZ-2  0.00    0.00 ne  ano
# The suppliers' run writes its payments from a statement in small letters.
expect table zav1p_z zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs
  10.3.2026 banka 2 1 25 41.00 1025.00
expect table zav3_z zaplcastka zaplkcs zaplaceno
  10.00 250.00 ano
expect table zav3p_z zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs
  Pokladna "" V2600002 25 10.00 250.00
expect table zav_jcd zaplkcs zaplaceno
  300.00 ano
expect table zavp_jcd zaplzpusob zaplucet zapldoklad zaplkcs
  Pokladna 1 P1 300.00
expect table banka doklad sparovano sparevid spardoklad
  1 ano F_Z FZ-1
  2 ne  ""  ""
expect table bankar sparovano sparevid spardoklad
  ano F_Z FZ-1
  ne  ""  ""
expect table poklad_z doklad sparovano sparevid spardoklad
  V2600001 ne  ""  ""
  V2600002 ano ZAL ZZ-1
expect table zapoc1_z sparovano
  ne
expect table poklad sparovano sparevid spardoklad
  ano JSD JSD1
expect table pokladr sparovano sparevid spardoklad
  ano JSD JSD1

# The supplier run finds the cash row paired already, and the declaration keeps its one payment.
menu "Závazky" "Saldokonto dodavatelů"
expect table zavp_jcd zapldoklad zaplkcs
  P1 300.00
