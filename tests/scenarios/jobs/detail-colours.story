# The cost detail lists goods on green and services on blue, a cancelled row in grey, one invoiced in full in green
# and an unpaid received invoice in red; a received credit note lies on grey.
date 10.03.2026
setting lVrkZakNotDruh ano
given zak1 zakazka=Z1 popis="Rekonstrukce" datum=01.03.2026
given sklpoh doklad=V26001 pv=V datum=02.03.2026 firma="Alfa s.r.o."
given sklpohr typ=1 oznaceni=CEM nazevz=Cement pocetpj=10 cenarad=1500 zakazka=Z1
given sklpohr typ=1 oznaceni=PISEK nazevz=Písek pocetpj=5 cenarad=500 zakazka=Z1 stornovano=ano
given sklpohr typ=1 oznaceni=VAPNO nazevz=Vápno pocetpj=2 vyfak=2 faktura=F0 cenarad=200 zakazka=Z1
given sklpohr typ=2 oznaceni=MONT nazevz=Montáž pocetpj=4 cenarad=2000 zakazka=Z1
given sklpohr typ=2 oznaceni=DOPR nazevz=Doprava pocetpj=1 cenarad=300 zakazka=Z1
given zav1 doklad=FP26001 datum=03.03.2026 nazdod="Beta s.r.o." zakazka=Z1 zaklad22=1000 zaplaceno=ano
given zav1 doklad=FP26002 datum=04.03.2026 nazdod="Beta s.r.o." zakazka=Z1 zaklad22=300
given zav1 doklad=FP26003 datum=05.03.2026 nazdod="Beta s.r.o." zakazka=Z1 zaklad22=-200 dobropis=ano zaplaceno=ano
open Zak1
page "Rozpis - náklady"
expect list Označení Počet Vyfak.
  CEM 10,0000 0,0000
  PISEK 5,0000 0,0000
  VAPNO 2,0000 2,0000
screenshot job-material-colours
page "Výdej - výkony"
expect list Označení
  MONT
  DOPR
screenshot job-service-colours
page "Faktury přijaté"
expect list "Č. dokladu" Kč
  FP26001 "1 000,00"
  FP26002 "300,00"
  FP26003 "-200,00"
screenshot job-received-colours
