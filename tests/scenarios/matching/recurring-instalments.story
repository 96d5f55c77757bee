# A run ticks the first unpaid instalment of a recurring receivable only with a payment of its amount, within the
# tolerance: a bank row and a set-off that each pay two instalments at once tick none, but are paid into the card.
include partners.steps
setting nVrkZaplDo 1
given poh4 evidcis=R001 druh=OV ico=25063677 firma="Alfa s.r.o." variabil=7001 nazev="Nájem" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500 odeslano=ano
given poh4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given poh4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
given poh4 evidcis=R002 druh=OV ico=25063677 firma="Alfa s.r.o." variabil=7002 nazev="Nájem 2" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500 odeslano=ano
given poh4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given poh4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
given poh4 evidcis=R003 druh=OV ico=25063677 firma="Alfa s.r.o." variabil=7003 nazev="Nájem 3" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500
given poh4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given poh4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=1000 kcs=1000 ico=25063677 organ="Alfa s.r.o."
given bankar castka=1000 kcs=1000 pmena=CZK pcastka=1000 variabil=7001 md=221000 d=315000
# One heller short of the instalment is within the tolerance.
given banka uct=1 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=499.99 kcs=499.99 ico=25063677 organ="Alfa s.r.o."
given bankar castka=499.99 kcs=499.99 pmena=CZK pcastka=499.99 variabil=7003 md=221000 d=315000
change banucty uct=1 set prijem=1499.99 stav=1499.99 prijemzahr=1499.99 stavzahr=1499.99
given zapoc1 doklad=Z1 pv=P druh=ZP datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=7002 mena=CZK kurz=1 castka=1000 kcs=1000 pmena=CZK pcastka=1000

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh4 evidcis zaplkcs zaplsplat zaplaceno odeslano
  R001 1000.00 0 ne ne
  R002 1000.00 0 ne ne
  R003  499.99 1 ne ne
expect table poh4s zaplaceno
  ne
  ne
  ne
  ne
  ano
  ne
