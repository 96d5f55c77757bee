# The older foreign customer run finds by the symbol alone. Where the symbol is that of documents of several
# customers, the money pays the first of its own customer's; where he has none of them it pays none, and the closing
# list says why. A set-off in crowns pays no euro invoice of its symbol, as if its crowns were euros.
include partners.steps
given cisico ico=47114983 nazev="Gama"
given poh1_z doklad=FA-1 variabil=800 icoodb=25063677 mena=EUR kurz=25 castka=100 kcs=2500
given poh1_z doklad=FA-2 variabil=800 icoodb=47114983 mena=EUR kurz=25 castka=100 kcs=2500
given poh1_z doklad=FA-3 variabil=900 icoodb=25063677 mena=EUR kurz=25 castka=100 kcs=2500
given poh1_z doklad=FA-4 variabil=900 icoodb=47114983 mena=EUR kurz=25 castka=100 kcs=2500
given poh1_z doklad=FA-5 variabil=950 icoodb=25063677 mena=EUR kurz=25 castka=40 kcs=1000
given banka uct=2 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=100 kcs=2500 ico=47114983 organ="Gama" variabil=800 pmena=EUR pcastka=100 devizovy=ano
given bankar castka=100 kcs=2500 pmena=EUR pcastka=100 variabil=800 md=221000 d=311000
given banka uct=2 doklad=2 pv=P druh=BP datum=11.3.2026 zaplaceno=11.3.2026 mena=EUR kurz=25 castka=100 kcs=2500 ico=45274649 organ="Beta a.s." variabil=900 pmena=EUR pcastka=100 devizovy=ano
given bankar castka=100 kcs=2500 pmena=EUR pcastka=100 variabil=900 md=221000 d=311000
change banucty uct=2 set prijem=5000 stav=5000 prijemzahr=200 stavzahr=200
given zapoc1_z doklad=ZZ-1 druh=ZP pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=950 mena=CZK kurz=1 castka=1000 kcs=1000

menu "Pohledávky" "Saldokonto zahraničních odběratelů"
expect message "Variabilní symbol 900 mají doklady několika odběratelů: FA-3 (25063677), FA-4 (47114983)." "doklad zůstal nespárován"
expect table poh1_z doklad zaplcastka zaplkcs zaplaceno
  FA-1   0.00    0.00 ne
  FA-2 100.00 2500.00 ano
  FA-3   0.00    0.00 ne
  FA-4   0.00    0.00 ne
  FA-5   0.00    0.00 ne
expect table banka doklad sparovano sparevid spardoklad
  1 ano F_Z FA-2
  2 ne  ""  ""
expect table zapoc1_z sparovano
  ne
