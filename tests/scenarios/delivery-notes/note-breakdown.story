# An invoice of a whole delivery note keeps the VAT breakdown that the stock computed for the note, with the rounding
# that it spread over the bases and taxes, and posts it.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 dic=CZ25063677
given sklpoh doklad=DL0001 pv=V ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=5.3.2026 lsdph=ano zaklad22=826.45 dan22=173.55 zaklad22c=826.45 dan22c=173.55 zaklad5=89.29 dan5=10.71 zaklad5c=89.29 dan5c=10.71 zaokrouh=0.05 zaokzak22=0.04 zaokdan22=0.01 zaokrouhc=0.05 zaokzak22c=0.04 zaokdan22c=0.01
given sklpohr pv=V typ=0 nazevz="Sada nářadí" mjp=ks pocetpj=1 cenapj=1000 cenapjs=1000 kcrad=826.45 kcradsdph=1000 dan=21 sklad=1
given sklpohr pv=V typ=0 nazevz="Příručka" mjp=ks pocetpj=1 cenapj=100 cenapjs=100 kcrad=89.29 kcradsdph=100 dan=12 sklad=1
open Fak1
press "Nová faktura"
choose "dle dodacího listu"
press "OK"
press "OK"
page "Řádky"
expect "K úhradě" "1 100,00"
press "Uložení zápisu"
expect table poh1 doklad lsdph zaklad22 dan22 zaklad5 dan5 kcs
  26100001 ano 826.45 173.55 89.29 10.71 1100.00
expect table poh1 zaokrouh zaokzak22 zaokdan22 zaokrouhc zaokzak22c zaokdan22c
  0.05 0.04 0.01 0.05 0.04 0.01
expect table uct2r md d kcs
  311000 602000 826.45
  311000 602000  89.29
  311000 343021 173.55
  311000 343012  10.71
