# The customer run pairs the rows of a bank receipt with the open receivables of their symbol and partner: an issued
# invoice in two halves, an other receivable, an advance invoice and a recurring receivable. Each is paid as the
# entry's own save would pay it, and the entry's header sums up its rows.
include partners.steps
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." stred=10 odeslano=ano dodeslano=5.3.2026
  kcs dan
  1000 0
given poh2 doklad=26400001 druh=OV datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=501 kcs=300 stred=10
given poh3 doklad=26200001 variabil=26200001 druh=FZV typfa=7 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 vystavena=1.3.2026 splatnost=20.3.2026 mena=CZK kurz=1 zaklad0=200 zaklad0c=200 kcs=200 castka=200
given poh4 evidcis=R001 druh=OV ico=25063677 firma="Alfa s.r.o." variabil=7001 stred=20 nazev="Nájem" prvsplatka=1.3.2026 perioda=měsíc pocsplatek=2 splatka0=500 splatka=500 splatkauhr=500 odeslano=ano
given poh4s datum=1.3.2026 zaklad0=500 splatka=500 kuhrade=500
given poh4s datum=1.4.2026 zaklad0=500 splatka=500 kuhrade=500
# The row of the advance is a tax advance; the rows without a partner take the entry's.
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=2000 kcs=2000 ico=25063677 organ="Alfa s.r.o."
given bankar castka=400 kcs=400 pmena=CZK pcastka=400 variabil=26100001 md=221000 d=311000
given bankar castka=600 kcs=600 pmena=CZK pcastka=600 variabil=26100001 md=221000 d=311000
given bankar castka=300 kcs=300 pmena=CZK pcastka=300 variabil=501 ico=25063677 md=221000 d=315000
given bankar castka=200 kcs=200 pmena=CZK pcastka=200 variabil=26200001 danzal=ano md=221000 d=324000
given bankar castka=500 kcs=500 pmena=CZK pcastka=500 variabil=7001 md=221000 d=315000
change banucty uct=1 set prijem=2000 stav=2000 prijemzahr=2000 stavzahr=2000

menu "Pohledávky" "Saldokonto odběratelů"
expect table poh1 zaplkcs zaplcastka zbyva zaplaceno odeslano dodeslano
  1000.00 1000.00 0.00 ano ne ""
expect table poh1p zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs zradku hv kr
  10.3.2026 Banka 1 1 1 400.00 400.00 ano ne ne
  10.3.2026 Banka 1 1 1 600.00 600.00 ano ne ne
expect table poh2 zaplkcs zaplaceno
  300.00 ano
expect table poh2p zaplzpusob zapldoklad zaplkcs zradku
  Banka 1 300.00 ano
expect table poh3 zaplkcs zaplcastka zaplaceno
  200.00 200.00 ano
expect table poh3p zaplzpusob zaplkurz zaplcastka zaplkcs
  Banka 1 200.00 200.00
# The recurring receivable stays open; its first instalment is paid, and its sent flag is cleared.
expect table poh4 zaplkcs zaplsplat zaplaceno odeslano
  500.00 1 ne ne
expect table poh4s zaplaceno
  ano
  ne
expect table poh4p zaplzpusob zaplkcs
  Banka 500.00

# Each row names what it paid; the first half left the invoice unpaid, the second paid it.
expect table bankar sparovano sparevid spardoklad danzal
  ano FAK 26100001 ne
  ano FAK 26100001 ne
  ano OST 26400001 ne
  ano ZAL 26200001 ano
  ano OPA R001     ne
expect table bankar sparevid=FAK evidjezap stred
  ne 10
  ano 10
# The entry takes the bank kind and the centre of the receivable paired last, and sums up its rows.
expect table banka druh stred variabil sparovano sparevid spardoklad id_evid
  BOV 20 SOUHRN ano "" "" 0
# What was paid of the invoice and of the other receivable is the partner's credit again.
expect table cisico ico=25063677 kredityp
  10000.00
# In full books the run posts nothing.
expect table uct2 zdroj doklad
