# An invoice from one delivery note takes the note's customer, terms and the rows that no invoice has taken yet, and
# its save marks the note and those rows invoiced without issuing the goods again. A note that an invoice has taken a
# part of has its breakdown computed anew from the rows that are left. The partner register gives what the note does
# not say: whether the customer pays VAT, and its bank account.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 dic=CZ25063677 platcedph=ano ucet=123456789/0800 iban=CZ6508000000192000145399 bic=GIBACZPX
given sklkarta sklad=1 typ=1 oznaceni=SROUB nazev="Šroub M8" mjp=ks dph=21 stavpj=900 cenapj0=4 cenapj1=10 predkd=604000
given sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=5.3.2026 objodber=OBJ-7 kcs=520
given sklpohr pv=V typ=1 oznaceni=SROUB nazevz="Šroub M8" mjp=ks pocetpj=100 cenapj=10 cenapjs=10 kcrad=1000 kcradsdph=1210 dan=21 sklad=1
given sklpohr pv=V typ=0 nazevz="Příručka montéra" mjp=ks pocetpj=2 cenapj=150 cenapjs=150 kcrad=300 kcradsdph=336 dan=12 sklad=1
given sklpohr pv=V typ=0 nazevz="Doprava" mjp=ks pocetpj=1 cenapj=200 cenapjs=200 kcrad=200 kcradsdph=242 dan=21 sklad=1 faktura=26100099
open Fak1
press "Nová faktura"
choose "dle dodacího listu"
screenshot delivery-note-types
press "OK"
screenshot delivery-note-pick
press "OK"
expect "Odběratel" 25063677
expect "DIČ" CZ25063677
expect "DPH" ano
page "Řádky"
expect list "Označení" "Počet" "Kč bez DPH"
  SROUB 100,0000 "1 000,00"
  "" 2,0000 300,00
screenshot delivery-note-rows
press "Uložení zápisu"
expect table poh1 doklad typfa dodlist objednavka uskut zaklad22 dan22 zaklad5 dan5 kcs
  26100001 4 DL0001 OBJ-7 05.03.2026 1000.00 210.00 300.00 36.00 1546.00
expect table poh1 platcedph ucet iban bic
  ano 123456789/0800 CZ6508000000192000145399 GIBACZPX
expect table poh1r nazev pocet kcs vydejka
  "Šroub M8" 100.0000 1000.00 DL0001
  "Příručka montéra" 2.0000 300.00 DL0001
expect table poh1z dl_zbozi
  DL0001
expect table sklpoh doklad cisfak fakturovat vyfaktur
  DL0001 26100001 ano ano
expect table sklpohr nazevz faktura vyfak
  "Šroub M8" 26100001 100.0000
  "Příručka montéra" 26100001 2.0000
  Doprava 26100099 0.0000
expect table sklkarta oznaceni stavpj
  SROUB 900.0000
# The note is invoiced, so the next invoice finds none to offer.
press "Nová faktura"
choose "dle dodacího listu"
press "OK"
expect list "Doklad"
press "Storno"
expect table poh1 doklad
  26100001
