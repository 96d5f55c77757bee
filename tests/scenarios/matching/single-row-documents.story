# A document of one row pays by that row's symbol and partner, the header's partner where the row names none, and
# keeps them: the header that its save copies into the row takes them first.
include partners.steps
given cisico ico=47114983 nazev="Gama"
given invoice doklad=26100001 variabil=111 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100002 variabil=222 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100003 variabil=333 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100004 variabil=333 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=47114983 nazodb="Gama"
  kcs dan
  100 0
given zav1 doklad=FP2600001 variabil=300 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
given zav1 doklad=FP2600002 variabil=300 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
# The header names the symbol 111, its row 222.
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o." variabil=111
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=222 md=221000 d=311000
# Alfa's entry whose row names Gama.
given banka uct=1 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=333 ico=47114983 md=221000 d=311000
change banucty uct=1 set prijem=200 stav=200 prijemzahr=200 stavzahr=200
# An expenditure to Beta whose line names Alfa.
given poklad uct=1 doklad=V1 pv=V druh=PV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=500 kcs=500 zaklad0=500 zaklad0c=500 ico=45274649 kdo="Beta a.s."
given pokladr castka=500 kcs=500 zaklad0=500 variabil=300 ico=25063677 md=321000 d=211000
change pokladny uct=1 set pocstav=1000 pocstavc=1000 vydej=500 stav=500 vydejc=500 stavc=500

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 doklad zaplkcs zaplaceno
  26100001   0.00 ne
  26100002 100.00 ano
  26100003   0.00 ne
  26100004 100.00 ano
expect table bankar variabil ico sparovano spardoklad
  222 25063677 ano 26100002
  333 47114983 ano 26100004

menu "Závazky" "Saldokonto dodavatelů"
expect table zav1 doklad zaplkcs zaplaceno
  FP2600001   0.00 ne
  FP2600002 500.00 ano
expect table pokladr variabil ico sparovano spardoklad
  300 25063677 ano FP2600002
