# An invoice marked for payment that was sent or deleted behind the preparation's back is left out of the orders and
# named; the others go to the orders together.
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav1 doklad=FP-7 variabil=2026015 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kcs=1210 castka=1210 splatnost=24.3.2026 uct=1 ucet=19-2000145399/0800
given zav1 doklad=FP-8 variabil=2026016 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kcs=500 castka=500 splatnost=24.3.2026 uct=1 ucet=19-2000145399/0800
given zav1 doklad=FP-9 variabil=2026017 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kcs=300 castka=300 splatnost=24.3.2026 uct=1 ucet=19-2000145399/0800
given zav1 doklad=FP-10 variabil=2026018 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kcs=200 castka=200 splatnost=24.3.2026 uct=1 ucet=19-2000145399/0800
open zav1_uhr
press "Označit vše"
change zav1 doklad=FP-8 set odeslano=ano
remove zav1 doklad=FP-10
press "OK"
expect shown "Do příkazů k úhradě bylo zapsáno dokladů: 2"
expect "Odmítnuté doklady" "Doklad FP-8: Doklad FP-8 byl mezitím uhrazen, vymazán nebo zahrnut do jiného příkazu k úhradě.\nDoklad FP-10: Doklad byl mezitím uhrazen, vymazán nebo zahrnut do jiného příkazu k úhradě."
screenshot order-preparation-gone-meanwhile
press "OK"
expect table banprik doklad castka
  FP-7 1210.00
  FP-9 300.00
expect table zav1 doklad uhradit odeslano
  FP-7 ano ano
  FP-8 ne ano
  FP-9 ano ano
