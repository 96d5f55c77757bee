# A second run over what the first paired changes nothing: no payment, no amount, no mark and no journal line more.
include partners.steps
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  1000 0
given zav1 doklad=FP2600001 variabil=2026015 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
# The receipt pays part of the invoice, which stays open for the second run.
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=400 kcs=400 ico=25063677 organ="Alfa s.r.o."
given bankar castka=400 kcs=400 pmena=CZK pcastka=400 variabil=26100001 md=221000 d=311000
given banka uct=1 doklad=2 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=500 kcs=500 ico=45274649 organ="Beta a.s."
given bankar castka=500 kcs=500 pmena=CZK pcastka=500 variabil=2026015 md=321000 d=221000
change banucty uct=1 set prijem=400 vydej=500 stav=-100 prijemzahr=400 vydejzahr=500 stavzahr=-100 uver=ano

menu "Pohledávky" "Saldokonto odběratelů"
menu "Závazky" "Saldokonto dodavatelů"
expect table poh1 zaplkcs zaplaceno
  400.00 ne
expect table zav1 zaplkcs zaplaceno
  500.00 ano
# In full books the run posts nothing.
expect table uct2r md d kcs

menu "Pohledávky" "Saldokonto odběratelů"
menu "Závazky" "Saldokonto dodavatelů"
expect table poh1 zaplkcs zaplaceno
  400.00 ne
expect table poh1p zapldoklad zaplkcs
  1 400.00
expect table zav1p zapldoklad zaplkcs
  2 500.00
expect table bankar sparovano spardoklad
  ano 26100001
  ano FP2600001
expect table uct2 doklad
