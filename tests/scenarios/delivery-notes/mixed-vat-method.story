# A collective invoice of all of a customer's notes refuses notes whose prices are not all with VAT or all without it;
# the same notes marked by the user with the wish for a collective invoice make one.
date 2.4.2026
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 dic=CZ25063677
given sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=2.3.2026 lsdph=ano
given sklpohr pv=V typ=0 nazevz="Paleta" pocetpj=2 kcrad=200 dan=21 sklad=1
given sklpoh doklad=DL0002 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=4.3.2026
given sklpohr pv=V typ=0 nazevz="Fólie" pocetpj=10 kcrad=300 dan=21 sklad=1
open Fak1
press "Nová faktura"
choose "sběrná faktura"
press "OK"
press "OK"
press "OK"
expect message "Použijte volbu \"Vyfakturování více DL\"!"
expect table poh1 doklad
press "Nová faktura"
choose "dle více dodacích listů"
press "OK"
find 25063677
press "OK"
press "Označit vše"
tick "Sběrná faktura"
press "OK"
page "Řádky"
expect list "Název" "DPH" "Kč bez DPH"
  "Dle dodacích listů:" "" 0,00
  "- č.DL0001 ze 02.03.2026" 21 200,00
  "- č.DL0002 ze 04.03.2026" 21 300,00
press "Uložení zápisu"
expect table poh1 doklad typfa dodlist
  26100001 5 příloha
expect table sklpoh doklad cisfak
  DL0001 26100001
  DL0002 26100001
