# The older registers of foreign invoices and advance invoices are lists to look at, each document with its
# payments, in the menus beside the current registers.
given poh1_z doklad=VZ26001 variabil=26001 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=24.5 castka=1000 kcs=24500 zaplcastka=400 zaplkcs=9800 uskut=01.03.2026 splatnost=20.03.2026
given poh1p_z zapldatum=05.03.2026 zaplzpusob=Banka zaplucet=B zapldoklad=BV0007 zaplkurz=24.5 zaplcastka=400 zaplkcs=9800
given poh1_z doklad=VZ26002 variabil=26002 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=24.5 castka=10 kcs=245
given poh3_z doklad=ZZ26001 variabil=36001 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=24.5 castka=200 kcs=4900 zaplcastka=200 zaplkcs=4900 zaplaceno=ano
given poh3p_z zapldatum=06.03.2026 zaplzpusob=Pokladna zapldoklad=PP0003 zaplkurz=24.5 zaplcastka=200 zaplkcs=4900
given zav1_z doklad=PZ26001 variabil=88001 icodod=49240030 nazdod="Beta GmbH" mena=USD kurz=22 castka=500 kcs=11000 zaplcastka=100 zaplkcs=2200 dosla=02.03.2026
given zav1p_z zapldatum=07.03.2026 zaplzpusob=Zápočet zapldoklad=ZP0001 zaplkurz=22 zaplcastka=100 zaplkcs=2200
given zav3_z doklad=PZZ26001 variabil=98001 icodod=49240030 nazdod="Beta GmbH" mena=USD kurz=22 castka=50 kcs=1100 zaplcastka=50 zaplkcs=1100 zaplaceno=ano
given zav3p_z zapldatum=08.03.2026 zaplzpusob=Banka zaplucet=B zapldoklad=BV0009 zaplkurz=22 zaplcastka=50 zaplkcs=1100

menu "Pohledávky" "Evidence vydaných zahraničních faktur"
expect list Doklad Odběratel Měna Částka "Zaplaceno v měně" "Částka Kč" "Zaplaceno Kč" Zaplaceno
  VZ26001 "Alfa s.r.o." EUR "1 000,00" "400,00" "24 500,00" "9 800,00" ne
  VZ26002 "Alfa s.r.o." EUR "10,00" "0,00" "245,00" "0,00" ne
row 1
page "Karta"
expect "Var.symbol" 26001
expect "Uskut.zd.pl." 01.03.2026
expect Splatnost 20.03.2026
page "Platby"
expect list Datum Způsob Účet Doklad Kurz Zaplaceno "Zaplaceno Kč"
  05.03.2026 Banka B BV0007 "24,500" "400,00" "9 800,00"
expect hidden "Nový záznam" "Oprava záznamu" "Vymazání záznamu"
screenshot older-foreign-issued-payments
page "Přehled"
row 2
page "Platby"
expect list Doklad

menu "Pohledávky" "Evidence vydaných zahraničních zálohových faktur"
expect list Doklad "Var.symbol" Zaplaceno
  ZZ26001 36001 ano
page "Platby"
expect list Doklad Způsob "Zaplaceno Kč"
  PP0003 Pokladna "4 900,00"

menu "Závazky" "Evidence přijatých zahraničních faktur"
expect list Doklad Dodavatel Měna Částka "Zaplaceno v měně"
  PZ26001 "Beta GmbH" USD "500,00" "100,00"
page "Karta"
expect Došla 02.03.2026
page "Platby"
expect list Doklad Způsob Zaplaceno
  ZP0001 Zápočet "100,00"

menu "Závazky" "Evidence přijatých zahraničních zálohových faktur"
expect list Doklad Dodavatel Zaplaceno
  PZZ26001 "Beta GmbH" ano
page "Platby"
expect list Doklad Kurz "Zaplaceno Kč"
  BV0009 "22,000" "1 100,00"
