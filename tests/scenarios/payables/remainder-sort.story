# The lists of other receivables and of received advance invoices sort by what remains to be paid.
given poh2 doklad=OV1 druh=OV datum=1.3.2026 splatnost=20.3.2026 kdo="Alfa s.r.o." kcs=1000 zaplkcs=900
given poh2p zapldatum=5.3.2026 zaplzpusob=Banka zaplkcs=900
given poh2 doklad=OV2 druh=OV datum=2.3.2026 splatnost=20.3.2026 kdo="Beta a.s." kcs=500 zaplkcs=0
given poh2 doklad=OV3 druh=OV datum=3.3.2026 splatnost=20.3.2026 kdo="Gama s.r.o." kcs=2000 zaplkcs=1800
given poh2p zapldatum=5.3.2026 zaplzpusob=Banka zaplkcs=1800
open Poh2
page "Přehled"
sort "Zbývá"
expect list Doklad Zbývá
  OV1 "100,00"
  OV3 "200,00"
  OV2 "500,00"
sort "Zbývá"
expect list Doklad Zbývá
  OV2 "500,00"
  OV3 "200,00"
  OV1 "100,00"

given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 icodod=1 nazdod="Alfa s.r.o." variabil=111 mena=EUR kurz=25 kcs=2500 castka=100 zaplkcs=2400 zaplcastka=96
given zav3p zapldatum=10.3.2026 zaplzpusob=Banka zaplkcs=2400 zaplcastka=96
given zav3 doklad=FZ2 druh=FZP datum=10.3.2026 icodod=1 nazdod="Alfa s.r.o." variabil=222 mena=CZK kurz=1 kcs=300 castka=300
open Zav3
page "Přehled"
sort "Zbývá Kč"
expect list "Č.faktury" "Zbývá" "Zbývá Kč"
  FZ1 "4,00" "100,00"
  FZ2 "300,00" "300,00"
sort "Zbývá"
expect list "Č.faktury" "Zbývá"
  FZ1 "4,00"
  FZ2 "300,00"
