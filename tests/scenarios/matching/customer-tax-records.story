# In tax records a receipt paired by the run is posted again into the cash journal by the columns of what it paid,
# VAT included. An invoice paid within the tolerance gets a rounding payment that its expected entry points to; a
# foreign invoice whose crowns fall short gets an exchange difference, converted per its currency's unit.
company tax-records
include partners.steps
given cisico ico=47114983 nazev="Gama"
given kurzy mena=HUF nazev="Forint" mnozstvi=100 devizy=6.4 vnakup=6.4 vprodej=6.4
setting nVrkZaplDo 1
setting nVrkZaplDo_z 99
open Poh1
include ../invoices/invoice.steps
expect table poh1 doklad kcs
  26100001 1210.00
expect table cisico ico=25063677 kredityp
  7490.00
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=47114983 nazodb="Gama" mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
given invoice doklad=26100003 variabil=26100003 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=47114983 nazodb="Gama" mena=HUF kurz=6.4 radkycizi=ano
  kcs dan
  10000 0
expect table poh1 doklad=26100003 castka kcs
  10000.00 640.00
given banka uct=1 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=1209.60 kcs=1209.60 ico=25063677 organ="Alfa s.r.o."
given bankar castka=1209.60 kcs=1209.60 pmena=CZK pcastka=1209.60 variabil=26100001
given banka uct=2 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=24 castka=100 kcs=2400 ico=47114983 organ="Gama" devizovy=ano
given bankar castka=100 kcs=2400 pmena=EUR pcastka=100 variabil=26100002
given banka uct=1 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=CZK kurz=1 castka=636.80 kcs=636.80 ico=47114983 organ="Gama"
given bankar castka=636.80 kcs=636.80 pmena=HUF pcastka=9950 variabil=26100003
change banucty uct=1 set prijem=1846.40 stav=1846.40 prijemzahr=1846.40 stavzahr=1846.40
change banucty uct=2 set prijem=2400 stav=2400 prijemzahr=100 stavzahr=100

menu "Pohledávky" "Saldokonto odběratelů"
# The crown invoice: the rest of 0,40 is a rounding payment at the rate 1, and the partner's credit is whole again.
expect table poh1 doklad=26100001 zaplcastka zaplkcs zbyva zaplaceno
  1210.00 1210.00 0.00 ano
expect table poh1p zapldoklad zaplzpusob zaplkurz zaplcastka zaplkcs hv kr
  1 Banka 1 1209.60 1209.60 ne ne
  1 Banka 1    0.40    0.40 ano ne
expect table uct9 id_plat id_plakr
  2 0
expect table cisico ico=25063677 kredityp
  8700.00
# The euro invoice: 100 EUR came as 2 400 Kč of its 2 500 Kč, and the difference closes it.
expect table poh1 doklad=26100002 zaplcastka zaplkcs zaplaceno
  100.00 2500.00 ano
expect table poh1p zapldoklad=1 zaplucet=2 zaplkurz zaplcastka zaplkcs hv kr
  24 100.00 2400.00 ne ne
   0   0.00  100.00 ne ano
# The forint invoice: 50 HUF of rounding are 3,20 Kč at 6,40 Kč per 100 HUF, and its crowns then add up.
expect table poh1 doklad=26100003 zaplcastka zaplkcs zaplaceno
  10000.00 640.00 ano
expect table poh1p zapldoklad=2 zaplkurz zaplcastka zaplkcs hv kr
  1   9950.00 636.80 ne ne
  6.4   50.00   3.20 ano ne
# Each entry is posted again into the cash journal, the crown one by the invoice's columns, VAT included.
expect table uct8 zdroj doklad kcs
  "Bankovní výpisy" 1 1209.60
  "Bankovní výpisy" 1 2400.00
  "Bankovní výpisy" 2  636.80
expect table uct8r sparevid=FAK id_evid=1 sloupec
  2.02.
  4.01.
