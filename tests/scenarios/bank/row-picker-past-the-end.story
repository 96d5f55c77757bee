# A row's symbol that sorts after every document leaves each picker of a payment past its last one; OK there chooses
# nothing, and the row keeps what was typed instead of paying the last document of the list.
given cisico ico=25063677 nazev="Alfa s.r.o."
given zav1 doklad=FP-1 variabil=7001 druh=FP datum=1.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 kcs=500 castka=500 zaklad0=500 zaklad0c=500
given zav3 doklad=FZ1 variabil=7002 druh=FZP datum=2.3.2026 dosla=2.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 ex=D1 narok=1 foruhr=Převodem zaklad0=200 zaklad0c=200 kcs=200 castka=200
given zav2 doklad=OZ1 druh=OZ datum=1.3.2026 splatnost=20.3.2026 ico=25063677 kdo="Alfa s.r.o." variabil=7003 kcs=300
given zav4 evidcis=N001 druh=FP nazev="Nájem" ico=25063677 firma="Alfa s.r.o." variabil=7004 prvsplatka=1.1.2026 perioda=měsíc pocsplatek=1 splatka22=10000 dan22=2100 splatka=12100 splatkauhr=12100
given zav4s datum=1.1.2026 zaklad22=10000 dan22=2100 splatka=12100 kuhrade=12100
given cisico ico=00001 nazev="Celní úřad Praha"
given zav_jcd doklad=JSD1 druh=FP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icocel=00001 nazcel="Celní úřad Praha" variabil=7005 ex=EX narok=1 foruhr=Převodem clo=400 kcs=400
change banucty uct=1 set ucet=2501129872/2010 mena=CZK nazev="Fio banka"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" V
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Druh" BV
page "Položky"
row 1
type VS 7009
type "Částka" 1000
press "FAK.."
expect enabled OK
press "OK"
press "ZAL.."
press "OK"
press "OST.."
press "OK"
press "OPA.."
expect window "Vyhledejte variabilní symbol"
screenshot recurring-picker-past-the-end
press "OK"
press "JSD.."
expect enabled OK
press "OK"
expect VS 7009
expect "Částka" "1 000,00"
expect "s evidencí" ""
press "Uložení zápisu"
expect table bankar variabil kcs sparovano sparevid id_evid
  7009 1000.00 ne "" 0
expect table zav4 zaplkcs
  0

# The cash book's rows are picked the same way.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
page "Položky"
row 1
type VS 7009
type "Základ 0%" 1000
press "OPA.."
press "OK"
press "JSD.."
press "OK"
press "FAK.."
press "OK"
expect VS 7009
expect "Částka" "1 000,00"
expect "s evidencí" ""
press "Obnovení původního stavu"
