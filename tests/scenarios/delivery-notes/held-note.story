# A delivery note that one workstation is invoicing is held until that invoice is saved or undone: another
# workstation is refused it, and may take it once the first has let it go.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=5.3.2026
given sklpohr pv=V typ=0 nazevz="Paleta" mjp=ks pocetpj=2 cenapj=100 cenapjs=100 kcrad=200 dan=21 sklad=1
open Fak1
press "Nová faktura"
choose "dle dodacího listu"
press "OK"
press "OK"
expect "Odběratel" 25063677
workstation 2
open Fak1
press "Nová faktura"
choose "dle dodacího listu"
press "OK"
press "OK"
expect message "Záznam dodacího listu právě někdo mění."
workstation 1
press "Obnovení původního stavu"
workstation 2
press "Nová faktura"
choose "dle dodacího listu"
press "OK"
press "OK"
expect "Odběratel" 25063677
press "Uložení zápisu"
expect table sklpoh doklad cisfak
  DL0001 26100001
