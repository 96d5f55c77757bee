# In tax records a foreign-currency receipt pays an issued invoice in its currency, and an expenditure a received
# advance invoice; the pickers offer only documents in the document's currency.
company tax-records
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set devizy=25 vnakup=24 vprodej=26
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  500 0
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=111 mena=EUR kurz=25 ex=D1 narok=1 foruhr=Převodem zaklad0=1000 zaklad0c=40 kcs=1000 castka=40
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Druh" PFV
press "FAK.."
screenshot foreign-cash-invoice-picker
press "OK"
expect "Částka" "100,00"
expect "Celkem Kč" "2 400,00"
expect "Spárováno" ano
expect "Spárováno: s evidencí" "Evidence vydaných faktur"
expect disabled "Spárováno: s evidencí" "s dokladem"
screenshot foreign-cash-paired
press "Uložení zápisu"
expect table poh1 doklad=26100001 zaplcastka zaplkcs zaplaceno
  100.00 2400.00 ano
expect table poklad_z id_plat=0
page "Zaúčtování"
screenshot foreign-cash-posting

page "Doklad"
press "Nový doklad"
choose "Výdajový doklad"
choose "Měna" EUR
press "OK"
type "Druh" PZP
press "ZAL.."
press "OK"
expect "Částka" "40,00"
expect "Evidence záloh" ano
press "Uložení zápisu"
expect table zav3 zaplcastka zaplaceno
  40.00 ano
expect table kurzy mena=EUR prijem vydej stav
  100 40 60
