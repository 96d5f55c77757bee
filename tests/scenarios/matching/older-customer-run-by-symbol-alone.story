# The older foreign customer run looks a receipt's document up by the variable symbol alone: money from one customer
# pays the old foreign document of another that bears its symbol, by the bank, in cash or by a set-off. Money in
# another currency than the document's pays nothing, as its amount is no amount of the document's currency.
include partners.steps
given cisico ico=47114983 nazev="Gama"
given kurzy mena=USD nazev="Dolar" mnozstvi=1 devizy=22 vnakup=22 vprodej=22
given poh1_z doklad=FA-1 variabil=500 icoodb=25063677 mena=EUR kurz=25 castka=100 kcs=2500
given poh1_z doklad=FA-2 variabil=510 icoodb=25063677 mena=EUR kurz=25 castka=100 kcs=2500 odeslano=ano
given poh1_z doklad=FA-3 variabil=520 icoodb=25063677 mena=EUR kurz=25 castka=100 kcs=2500 odeslano=ano
given poh3_z doklad=ZA-1 variabil=600 icoodb=25063677 mena=EUR kurz=25 castka=10 kcs=250
given poh3_z doklad=ZA-2 variabil=601 icoodb=25063677 mena=EUR kurz=25 castka=10 kcs=250
# Gama pays Alfa's invoice of symbol 500 by the bank, in euros; a statement in dollars pays nothing.
given banka uct=2 doklad=1 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=24 castka=100 kcs=2400 ico=47114983 organ="Gama" variabil=500 pmena=EUR pcastka=100 devizovy=ano
given bankar castka=100 kcs=2400 pmena=EUR pcastka=100 variabil=500 md=221000 d=311000
given banka uct=2 doklad=2 pv=P druh=BP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=25 castka=88 kcs=2200 ico=25063677 organ="Alfa s.r.o." variabil=520 pmena=USD pcastka=100 devizovy=ano
given bankar castka=88 kcs=2200 pmena=USD pcastka=100 variabil=520 md=221000 d=311000
change banucty uct=2 set prijem=4600 stav=4600 prijemzahr=188 stavzahr=188
# Gama pays Alfa's advance invoice with ten euros in cash and sets off forty euros against its invoice; ten dollars
# in cash pay nothing.
given poklad_z doklad=V2600001 pv=P druh=VP datum=10.3.2026 zaplaceno=10.3.2026 mena=EUR kurz=24.5 castka=10 kcs=245 ico=47114983 variabil=600
given poklad_z doklad=V2600002 pv=P druh=VP datum=10.3.2026 zaplaceno=10.3.2026 mena=USD kurz=22 castka=10 kcs=220 ico=25063677 variabil=601
change kurzy mena=EUR set prijem=10 prijemkc=245 stav=10 stavkc=245
change kurzy mena=USD set prijem=10 prijemkc=220 stav=10 stavkc=220
given zapoc1_z doklad=ZZ-1 druh=ZP pv=P datum=10.3.2026 zaplaceno=10.3.2026 ico=47114983 organ="Gama" variabil=510 mena=EUR kurz=24 castka=40 kcs=960

menu "Pohledávky" "Saldokonto zahraničních odběratelů"
# Forty paid of a hundred, the invoice stays open and leaves its payment order.
expect table poh1_z doklad zaplcastka zaplkcs zaplaceno odeslano
  FA-1 100.00 2400.00 ano ne
  FA-2  40.00  960.00 ne  ne
  FA-3   0.00    0.00 ne  ano
expect table poh1p_z zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs
  10.3.2026 Banka   2  1    24 100.00 2400.00
  10.3.2026 Zápočet "" ZZ-1 24  40.00  960.00
expect table poh3_z doklad zaplcastka zaplkcs zaplaceno
  ZA-1 10.00 245.00 ano
  ZA-2  0.00   0.00 ne
expect table poh3p_z zapldatum zaplzpusob zaplucet zapldoklad zaplkurz zaplcastka zaplkcs
  10.3.2026 Pokladna "" V2600001 24.5 10.00 245.00
expect table banka doklad sparovano sparevid spardoklad
  1 ano F_Z FA-1
  2 ne  ""  ""
expect table poklad_z doklad sparovano sparevid spardoklad
  V2600001 ano ZAL ZA-1
  V2600002 ne  ""  ""
expect table zapoc1_z sparovano sparevid spardoklad
  ano FAK FA-2
