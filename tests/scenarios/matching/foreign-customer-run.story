# The older foreign customer run pairs whole receipts with the old foreign issued invoices and advance invoices by the
# symbol alone, also with another customer's; a statement and a cash document or set-off pay only a document of
# their own currency. Paid in part, a document stays open and leaves its payment order.
include partners.steps
given cisico ico=47114983 nazev="Gama"
given kurzy mena=USD nazev="Dolar" mnozstvi=1 devizy=22 vnakup=22 vprodej=22
given poh1_z doklad=FA-1 variabil=500 icoodb=25063677 mena=EUR kurz=25 castka=100 kcs=2500
given poh1_z doklad=FA-2 variabil=700 icoodb=25063677 mena=EUR kurz=25 castka=100 kcs=2500 odeslano=ano
given poh3_z doklad=ZA-1 variabil=600 icoodb=25063677 mena=EUR kurz=25 castka=10 kcs=250
given poh3_z doklad=ZA-2 variabil=601 icoodb=25063677 mena=EUR kurz=25 castka=10 kcs=250
given banka uct=2 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=24 castka=100 kcs=2400 ico=47114983 organ="Gama" variabil=500 pmena=EUR pcastka=100 devizovy=ano
given bankar castka=100 kcs=2400 pmena=EUR pcastka=100 variabil=500 md=221000 d=311000
change banucty uct=2 set prijem=2400 stav=2400 prijemzahr=100 stavzahr=100
given poklad_z doklad=V2600001 pv=P druh=VP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=10 kcs=250 ico=25063677 variabil=600
given poklad_z doklad=V2600002 pv=P druh=VP datum=10.3.2026 zaplaceno=10.3.2026 mena=USD kurz=22 castka=10 kcs=220 ico=25063677 variabil=601
change kurzy mena=EUR set prijem=10 prijemkc=250 stav=10 stavkc=250
change kurzy mena=USD set prijem=10 prijemkc=220 stav=10 stavkc=220
given zapoc1_z doklad=ZZ-1 druh=ZP pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=25063677 organ="Alfa s.r.o." variabil=700 mena=EUR kurz=25 castka=40 kcs=1000

menu "Pohledávky" "Saldokonto zahraničních odběratelů"
expect table poh1_z doklad zaplcastka zaplkcs zaplaceno odeslano
  FA-1 100.00 2400.00 ano ne
  FA-2  40.00 1000.00 ne  ne
expect table poh1p_z zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs
  10.3.2026 Banka   2  1    24 100.00 2400.00
  10.3.2026 Zápočet "" ZZ-1 25  40.00 1000.00
expect table poh3_z doklad zaplcastka zaplkcs zaplaceno
  ZA-1 10.00 250.00 ano
  ZA-2  0.00   0.00 ne
expect table banka sparovano sparevid spardoklad
  ano F_Z FA-1
expect table bankar sparovano sparevid spardoklad
  ano F_Z FA-1
expect table poklad_z doklad sparovano sparevid spardoklad
  V2600001 ano ZAL ZA-1
  V2600002 ne  ""  ""
expect table zapoc1_z sparovano sparevid spardoklad
  ano FAK FA-2
