# The partners' debts, usable credit and last contact are recomputed from the documents.
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 kredityc=10000 poslstyk=01.01.2026
given cisico ico=45274649 nazev="Beta a.s." censkup=1 kredityc=500 poslstyk=31.12.2026 dluzi=77 nezaplatil=77
given cisico ico=47114983 nazev="Gama" censkup=1 kredityc=100 dluzi=5 pohledavkc=5

# Overdue, due today, partly paid, paid; and a document of nobody in the register.
given invoice doklad=1 icoodb=25063677 splatnost=09.03.2026 vystavena=01.02.2026
  kcs dan
  1000 0
given invoice doklad=2 icoodb=25063677 zaplkcs=500 splatnost=10.03.2026 vystavena=05.03.2026
  kcs dan
  2000 0
given poh1p zaplkcs=500
given invoice doklad=3 icoodb=25063677 zaplkcs=300 zaplaceno=ano splatnost=01.03.2026 vystavena=08.03.2026
  kcs dan
  300 0
given poh1p zaplkcs=300
given invoice doklad=4 icoodb=11111111 splatnost=01.01.2026
  kcs dan
  999 0
given poh2 doklad=5 ico=25063677 kcs=400 splatnost=01.03.2026 vystavena=02.02.2026
given zav1 doklad=6 icodod=25063677 kcs=700 splatnost=01.03.2026 dosla=03.02.2026
given zav2 doklad=7 ico=45274649 kcs=250 splatnost=20.03.2026 vystavena=09.03.2026

open CisIco
press "Přepočet dluhů jednotlivých firem"
answer "Přejete si přepočítat dluhy" Ano
expect table cisico pohledavkc pohledavkp zavazkyc zavazkyp dluzi nezaplatil kredityp datumprep poslstyk
  2900 1400 700 700 2200 700 7100 10.03.2026 08.03.2026
  0    0    250 0   -250 0   500  10.03.2026 31.12.2026
  0    0    0   0   0    0   100  10.03.2026 ""
row 1
page "Obchod"
expect "Použitelný" "7 100,00"
screenshot partner-trade

# Counting only what is overdue, the credit is drawn less.
setting lVrkObjKrPoSplat ano
press "Přepočet dluhů jednotlivých firem"
answer "Přejete si přepočítat dluhy" Ano
expect table cisico ico=25063677 kredityp
  8600

# While a partner is being edited elsewhere, the run does not start and changes nothing.
workstation 2
open CisIco
press "Oprava zápisu"
workstation 1
change poh1 doklad=1 set zaplaceno=ano zaplkcs=0
press "Přepočet dluhů jednotlivých firem"
answer "Přejete si přepočítat dluhy" Ano
expect message "Operaci nejde provést kvůli síťovému souběhu. Opakujte operaci později."
expect table cisico ico=25063677 kredityp
  8600

# Once the card is let go, the run counts the invoice paid meanwhile.
workstation 2
press "Obnovení původního stavu"
workstation 1
press "Přepočet dluhů jednotlivých firem"
answer "Přejete si přepočítat dluhy" Ano
expect table cisico ico=25063677 kredityp
  9600
