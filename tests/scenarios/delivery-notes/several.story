# An invoice from several delivery notes takes the rows of each note that the user marks, and names each among its
# sources. A user who may issue only from some warehouses is offered only their notes, by whole codes.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 dic=CZ25063677
given cisskl sklad=10 nazev="Sklad Brno"
given cisskl sklad=11 nazev="Sklad Ostrava"
given sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=2.3.2026
given sklpohr pv=V typ=0 nazevz="Paleta" mjp=ks pocetpj=2 cenapj=100 cenapjs=100 kcrad=200 dan=21 sklad=1
given sklpoh doklad=DL0002 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=4.3.2026
given sklpohr pv=V typ=0 nazevz="Fólie" mjp=m pocetpj=10 cenapj=30 cenapjs=30 kcrad=300 dan=21 sklad=1
given sklpoh doklad=DL0003 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=EUR datum=4.3.2026
given sklpohr pv=V typ=0 nazevz="V eurech" mjp=ks pocetpj=1 cenapj=10 cenapjs=10 kcrad=10 dan=21 sklad=1
open Fak1
press "Nová faktura"
choose "dle více dodacích listů"
press "OK"
find 25063677
press "OK"
# None is marked at first; the space bar marks one.
key Space
key Down
key Space
screenshot several-notes-mark
press "OK"
expect "Odběratel" 25063677
page "Řádky"
expect list "Název" "Počet" "Kč bez DPH"
  Paleta 2,0000 200,00
  Fólie 10,0000 300,00
press "Uložení zápisu"
expect table poh1 doklad typfa zaklad22 kcs
  26100001 5 500.00 605.00
expect table poh1z dl_zbozi
  DL0001
  DL0002
expect table sklpoh doklad cisfak fakturovat
  DL0001 26100001 ano
  DL0002 26100001 ano
  DL0003 "" ne

given sklpoh doklad=DL0004 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=5.3.2026
given sklpohr pv=V typ=0 nazevz="Z hlavního skladu" pocetpj=1 kcrad=100 dan=21 sklad=1
given sklpoh doklad=DL0005 pv=V ico=25063677 firma="Alfa s.r.o." sklad=10 mena=CZK datum=5.3.2026
given sklpohr pv=V typ=0 nazevz="Z Brna" pocetpj=1 kcrad=700 dan=21 sklad=10
user skladnik 100
setting nVrkSkladyV 2
setting cVrkSkladyV 10,11
open Fak1
press "Nová faktura"
choose "dle více dodacích listů"
choose "Sklad" ""
press "OK"
find 25063677
press "OK"
screenshot several-notes-restricted
press "OK"
expect message "Označte alespoň jeden dodací list."
press "Označit vše"
tick "Sběrná faktura"
press "OK"
page "Řádky"
expect list "Název" "DPH" "Kč bez DPH"
  "Dle dodacích listů:" "" 0,00
  "- č.DL0005 ze 05.03.2026" 21 700,00
press "Uložení zápisu"
expect table sklpoh doklad cisfak
  DL0001 26100001
  DL0002 26100001
  DL0003 ""
  DL0004 ""
  DL0005 26100002
# The note left is of a warehouse that the user may not issue from.
press "Nová faktura"
choose "sběrná faktura"
press "OK"
find 25063677
press "OK"
press "OK"
expect message "Všechny dodací listy pro daného odběratele již byly vyfakturovány!"
# The register of delivery notes shows that user the notes of those warehouses alone.
open SklVyd
expect list "Doklad" "Sklad"
  DL0005 10
screenshot delivery-notes-restricted-register
