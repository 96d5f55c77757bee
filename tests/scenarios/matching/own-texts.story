# A run writes the pairing and what was paid, and leaves the money's own words: the payer's message on a statement's
# row, the text of a cash voucher of one line, and a general document's row with its activity.
include partners.steps
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100003 variabil=26100003 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given zav1 doklad=FP2600001 variabil=300 druh=FP datum=1.3.2026 dosla=1.3.2026 splatnost=20.3.2026 icodod=45274649 nazdod="Beta a.s." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=26100001 poznamka="Za opravu vozu" md=221000 d=311000
given banka uct=1 doklad=2 pv=V druh=BV datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=500 kcs=500 ico=45274649 organ="Beta a.s."
given bankar castka=500 kcs=500 pmena=CZK pcastka=500 variabil=300 poznamka="Nákup materiálu" md=321000 d=221000
change banucty uct=1 set prijem=100 vydej=500 stav=-400 prijemzahr=100 vydejzahr=500 stavzahr=-400 uver=ano
given poklad uct=1 doklad=P1 pv=P druh=PP datum=10.3.2026 zaplaceno=10.3.2026 uskut=10.3.2026 ex=OS narok=X mena=CZK kurz=1 castka=100 kcs=100 zaklad0=100 zaklad0c=100 ico=25063677 kdo="Alfa s.r.o." obsah="Tržba za opravu"
given pokladr castka=100 kcs=100 zaklad0=100 pmena=CZK pcastka=100 variabil=26100002 md=211000 d=311000
change pokladny uct=1 set prijem=100 stav=100 prijemc=100 stavc=100
given uct5 doklad=X2600001 druh=X pv=P datum=10.3.2026 uskut=10.3.2026 kcs=200 zaklad0=200 ico=25063677 kdo="Alfa s.r.o." ex=OS narok=X
given uct5r kcs=100 zaklad0=100 variabil=26100003 poznamka="Zápočet záloh" aktivita=SERVIS md=325000 d=311000
given uct5r kcs=100 zaklad0=100 poznamka="Ostatní" md=325000 d=648000

menu "Pohledávky" "Saldokonto odběratelů"
menu "Závazky" "Saldokonto dodavatelů"
expect table poh1 doklad zaplaceno
  26100001 ano
  26100002 ano
  26100003 ano
expect table zav1 zaplaceno
  ano
expect table bankar sparovano poznamka
  ano "Za opravu vozu"
  ano "Nákup materiálu"
expect table poklad sparovano obsah
  ano "Tržba za opravu"
expect table uct5r sparovano poznamka aktivita
  ano "Zápočet záloh" SERVIS
  ne  Ostatní       ""
