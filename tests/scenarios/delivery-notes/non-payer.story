# A non-payer's invoice of a delivery note is no tax document: it does not keep the note's VAT breakdown but sums its
# rows, and whatever VAT document type the note's kind gives, its own is "NE".
company non-payer
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
change cisdokl druh=SV set ex=OS
given sklpoh doklad=DL0001 druh=SV pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=5.3.2026 zaklad0=1000.40 zaklad0c=1000.40 zaokrouh=0.40 zaokzak0=0.40 zaokrouhc=0.40 zaokzak0c=0.40
given sklpohr pv=V typ=0 nazevz="Sada nářadí" mjp=ks pocetpj=1 cenapj=1000 cenapjs=1000 kcrad=1000 kcradsdph=1000 dan=" 0" sklad=1
open Fak1
press "Nová faktura"
choose "dle dodacího listu"
press "OK"
press "OK"
page "Řádky"
screenshot non-payer-note-invoice
press "Uložení zápisu"
expect table poh1 doklad ex zaklad0 zaokrouh kcs
  26100001 NE 1000.00 0.00 1000.00
