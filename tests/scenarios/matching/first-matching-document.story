# A receipt whose symbol fits several open invoices of its partner pays the first of them in the order in which they
# were stored, whatever their numbers and dates; an invoice of another partner under that symbol is passed over. An
# invoice that a receipt leaves part-paid stays the first for the next receipt, one that it pays drops out.
include partners.steps
given invoice doklad=26100009 variabil=777 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=45274649 nazodb="Beta a.s."
  kcs dan
  100 0
given invoice doklad=26100002 variabil=777 druh=FV datum=5.3.2026 splatnost=25.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100001 variabil=777 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=60 kcs=60 ico=25063677 organ="Alfa s.r.o."
given bankar castka=60 kcs=60 pmena=CZK pcastka=60 variabil=777 md=221000 d=311000
given banka uct=1 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=40 kcs=40 ico=25063677 organ="Alfa s.r.o."
given bankar castka=40 kcs=40 pmena=CZK pcastka=40 variabil=777 md=221000 d=311000
given banka uct=1 doklad=3 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=777 md=221000 d=311000
given banka uct=1 doklad=4 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=777 md=221000 d=311000
change banucty uct=1 set prijem=300 stav=300 prijemzahr=300 stavzahr=300

menu "Pohledávky" "Saldokonto odběratelů"
expect table bankar variabil sparovano spardoklad
  777 ano 26100002
  777 ano 26100002
  777 ano 26100001
  777 ne  ""
expect table poh1 doklad zaplkcs zaplaceno
  26100009   0.00 ne
  26100002 100.00 ano
  26100001 100.00 ano
expect table poh1p id_hlava zapldoklad zaplkcs
  2 1  60.00
  2 2  40.00
  3 3 100.00
