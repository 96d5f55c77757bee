# A collective invoice of all of a customer's delivery notes of a month bills each note by one row for each VAT rate
# of its rows, with the note's surcharge on the rows that take it; a note that another invoice has taken a part of
# gives no rows, and one of another month stays for later.
date 2.4.2026
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 dic=CZ25063677 foruhr=Převodem
given sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=1.3.2026 prirazkapr=10
given sklpohr pv=V typ=1 oznaceni=SROUB nazevz="Šroub M8" pocetpj=100 kcrad=1000 dan=21 sklad=1
given sklpohr pv=V typ=0 nazevz="Příručka" pocetpj=1 kcrad=500 dan=12 sklad=1 zamezslevu=ano
given sklpoh doklad=DL0002 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=31.3.2026
given sklpohr pv=V typ=0 nazevz="Vzorky" pocetpj=1 kcrad=200 dan=0 sklad=1
given sklpohr pv=V typ=0 nazevz="Školení" pocetpj=1 kcrad=300 dan=os sklad=1
given sklpohr pv=V typ=0 nazevz="Balné" pocetpj=1 kcrad=50 dan="" sklad=1
given sklpoh doklad=DL0003 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=28.2.2026
given sklpohr pv=V typ=0 nazevz="Únorová dodávka" pocetpj=1 kcrad=999 dan=21 sklad=1
given sklpoh doklad=DL0004 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=20.3.2026
given sklpohr pv=V typ=0 nazevz="Část fakturovaná" pocetpj=1 kcrad=400 dan=21 sklad=1 faktura=26100077
given sklpohr pv=V typ=0 nazevz="Část zbývající" pocetpj=1 kcrad=100 dan=21 sklad=1
# The register lists the notes, its codes no wider than they need.
open SklVyd
expect list "Doklad" "Datum"
  DL0001 01.03.2026
  DL0002 31.03.2026
  DL0003 28.02.2026
  DL0004 20.03.2026
screenshot delivery-notes-register
open Fak1
press "Nová faktura"
choose "sběrná faktura"
press "OK"
press "OK"
tick "Jen dodací listy z období"
expect "Od" 01.04.2026
type "Od" 1.3.2026
write "Do" 31.3.2026
screenshot collective-range
press "OK"
expect "Odběratel" 25063677
page "Řádky"
expect list "Název" "DPH" "Kč bez DPH"
  "Dle dodacích listů:" "" 0,00
  "- č.DL0001 ze 01.03.2026" 12 500,00
  "" 21 "1 100,00"
  "- č.DL0002 ze 31.03.2026" os 300,00
  "" " 0" 250,00
screenshot collective-rows
press "Uložení zápisu"
# On the print the title row is a heading alone, and the note's rows, billed by their amounts, show no quantity nor
# unit price.
press "Tisk"
answer "Přesto fakturu tisknout?" Ano
choose "PDF"
type "Soubor" "$TMP/sberna"
press "OK"
expect file "$TMP/sberna.pdf" "Dle dodacích listů: - č.DL0001 ze 01.03.2026 12 % 500,00 60,00 560,00" "21 % 1 100,00"
expect table poh1 doklad typfa dodlist predmet uskut foruhr zaklad22 zaklad5 zakladosv zaklad0 kcs
  26100001 6 příloha "Dle dodacích listů" 31.03.2026 Převodem 1100.00 500.00 300.00 250.00 2441.00
expect table poh1r pc nazev
  1 "Dle dodacích listů:"
  2 "- č.DL0001 ze 01.03.2026"
  3 ""
  4 "- č.DL0002 ze 31.03.2026"
  5 ""
expect table poh1z dl_zbozi
  DL0001
  DL0002
expect table sklpoh doklad cisfak vyfaktur
  DL0001 26100001 ano
  DL0002 26100001 ano
  DL0003 "" ne
  DL0004 "" ne
