# A receipt that fits two open invoices of one partner, symbol and currency pays neither: the run names it as refused,
# with both candidates, and pairs the rest. Once one of them is settled by hand, the next run pairs the receipt.
include partners.steps
given invoice doklad=26100001 variabil=777 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100002 variabil=777 druh=FV datum=2.3.2026 splatnost=21.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given invoice doklad=26100003 variabil=888 druh=FV datum=2.3.2026 splatnost=21.3.2026 icoodb=25063677 nazodb="Alfa s.r.o."
  kcs dan
  100 0
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=777 md=221000 d=311000
given banka uct=1 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=100 kcs=100 ico=25063677 organ="Alfa s.r.o."
given bankar castka=100 kcs=100 pmena=CZK pcastka=100 variabil=888 md=221000 d=311000
change banucty uct=1 set prijem=200 stav=200 prijemzahr=200 stavzahr=200

menu "Pohledávky" "Saldokonto odběratelů"
expect message "Variabilní symbol 777 odpovídá více dokladům: 26100001, 26100002"
expect table bankar variabil sparovano spardoklad
  777 ne ""
  888 ano 26100003
expect table poh1 doklad zaplkcs
  26100001 0.00
  26100002 0.00
  26100003 100.00
expect table poh1p zapldoklad
  2

# Paid otherwise, the first invoice is no candidate any more.
change poh1 doklad=26100001 set zaplaceno=ano
menu "Pohledávky" "Saldokonto odběratelů"
expect table bankar variabil sparovano spardoklad
  777 ano 26100002
  888 ano 26100003
