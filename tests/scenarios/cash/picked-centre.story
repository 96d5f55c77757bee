# A payment picked on the only row of a cash or bank document takes the centre of what it pays, and keeps it at the
# save, where the row takes the cost objects of the header that it is the whole of.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisstred stred=100 nazev=Centrum censkup=0
given zav4 evidcis=N001 druh=FP nazev="Nájem" ico=25063677 firma="Alfa s.r.o." variabil=7001 stred=100 prvsplatka=1.1.2026 perioda=měsíc pocsplatek=2 splatka22=10000 dan22=2100 splatka=12100 splatkauhr=12100
given zav4s datum=1.1.2026 zaklad22=10000 dan22=2100 splatka=12100 kuhrade=12100
given zav4s datum=1.2.2026 zaklad22=10000 dan22=2100 splatka=12100 kuhrade=12100
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
page "Položky"
row 1
press "OPA.."
press "OK"
press "Uložení zápisu"
expect table pokladr variabil stred kcs sparevid
  7001 100 12100.00 OPA
expect table poklad stred
  100

change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" V
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
page "Položky"
row 1
press "OPA.."
press "OK"
press "Uložení zápisu"
expect table bankar variabil stred kcs sparevid
  7001 100 12100.00 OPA
