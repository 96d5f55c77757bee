# A paid document whose kind names no kind for the document that pays it leaves the paying document its own kind:
# the run still pairs it, and the paying document keeps the kind it had. Here the other payables' kind OP names none
# for cash, bank or set-off, and the received invoices' kind FPM and the other receivables' kind OV none for the bank.
include partners.steps
change cisdokl druh=OP set drzaphot="" drzapban="" drzapzap=""
change cisdokl druh=FPM set drzapban=""
change cisdokl druh=OV set drzapban=""
given zav1 doklad=FP2600001 variabil=10 druh=FPM datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
given zav2 doklad=OP2600001 variabil=20 druh=OP datum=1.3.2026 splatnost=20.3.2026 ico=45274649 kdo="Beta a.s." kcs=300
given zav4 evidcis=Z001 druh=OP ico=45274649 firma="Beta a.s." variabil=7001 nazev="Nájem" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500
given zav4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given zav4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=501 kcs=400
given poklad uct=1 doklad=P1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=0 mena=CZK kurz=1 castka=500 kcs=500 zaklad0=500 zaklad0c=500 ico=45274649 kdo="Beta a.s."
given pokladr castka=500 kcs=500 zaklad0=500 pmena=CZK pcastka=500 variabil=7001 md=325000 d=211000
change pokladny uct=1 set pocstav=5000 pocstavc=5000 vydej=500 stav=4500 vydejc=500 stavc=4500
given banka uct=1 doklad=1 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=1000 kcs=1000 ico=45274649 organ="Beta a.s."
given bankar castka=1000 kcs=1000 pmena=CZK pcastka=1000 variabil=10 md=321000 d=221000
given banka uct=1 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=400 kcs=400 ico=25063677 organ="Alfa s.r.o."
given bankar castka=400 kcs=400 pmena=CZK pcastka=400 variabil=501 md=221000 d=315000
change banucty uct=1 set prijem=400 vydej=1000 stav=-600 prijemzahr=400 vydejzahr=1000 stavzahr=-600 uver=ano
given zapoc1 doklad=Z-1 druh=ZOP pv=V datum=10.3.2026 zaplaceno=10.3.2026 ico=45274649 organ="Beta a.s." variabil=20 mena=CZK kurz=1 castka=300 kcs=300 pmena=CZK pcastka=300

menu "Závazky" "Saldokonto dodavatelů"
expect table poklad doklad druh
  P1 PV
expect table pokladr variabil sparovano sparevid spardoklad
  7001 ano OPA Z001
expect table zav4 zaplkcs zaplsplat
  500.00 1
expect table banka pv=V doklad druh
  1 BV
expect table bankar variabil=10 sparovano sparevid spardoklad
  ano FAK FP2600001
expect table zav1 zaplkcs zaplaceno
  1000.00 ano
expect table zapoc1 doklad druh sparovano sparevid spardoklad
  Z-1 ZOP ano OST OP2600001
expect table zav2 zaplkcs zaplaceno
  300.00 ano

menu "Pohledávky" "Saldokonto odběratelů"
expect table banka pv=P doklad druh
  2 BP
expect table bankar variabil=501 sparovano sparevid spardoklad
  ano OST 26400001
expect table poh2 zaplkcs zaplaceno
  400.00 ano
