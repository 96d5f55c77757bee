# The older registers of foreign invoices and advance invoices keep each document with its payments.
given poh1_z doklad=VZ26001 variabil=26001 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=24.5 castka=1000 kcs=24500 zaplcastka=400 zaplkcs=9800
given poh1p_z zapldatum=05.03.2026 zaplzpusob=Banka zaplucet=B zapldoklad=BV0007 zaplkurz=24.5 zaplcastka=400 zaplkcs=9800
given poh3_z doklad=ZZ26001 variabil=36001 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=24.5 castka=200 kcs=4900 zaplcastka=200 zaplkcs=4900 zaplaceno=ano
given poh3p_z zapldatum=06.03.2026 zaplzpusob=Pokladna zapldoklad=PP0003 zaplkurz=24.5 zaplcastka=200 zaplkcs=4900
given zav1_z doklad=PZ26001 variabil=88001 icodod=49240030 nazdod="Beta GmbH" mena=USD kurz=22 castka=500 kcs=11000 zaplcastka=100 zaplkcs=2200
given zav1p_z zapldatum=07.03.2026 zaplzpusob=Zápočet zapldoklad=ZP0001 zaplkurz=22 zaplcastka=100 zaplkcs=2200
given zav3_z doklad=PZZ26001 variabil=98001 icodod=49240030 nazdod="Beta GmbH" mena=USD kurz=22 castka=50 kcs=1100 zaplcastka=50 zaplkcs=1100 zaplaceno=ano
given zav3p_z zapldatum=08.03.2026 zaplzpusob=Banka zaplucet=B zapldoklad=BV0009 zaplkurz=22 zaplcastka=50 zaplkcs=1100
expect table poh1p_z zapldoklad zaplcastka zaplkcs
  BV0007 400.00 9800.00
expect table zav3p_z zapldoklad zaplcastka zaplkcs
  BV0009 50.00 1100.00
