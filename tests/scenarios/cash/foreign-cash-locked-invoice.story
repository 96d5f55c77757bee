# A new foreign cash receipt that pays an invoice held in edit at another workstation is refused with the lock
# warning, and saves and pays it once the invoice is free.
company tax-records
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set devizy=25 vnakup=24 vprodej=26
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
workstation 2
open Poh1
press "Oprava faktury"

workstation 1
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Druh" PFV
press "FAK.."
press "OK"
press "Uložení zápisu"
expect message "Záznam Evidence vydaných faktur právě někdo mění."
expect table poklad_z doklad
expect table poh1 zaplcastka zaplaceno
  0.00 ne

workstation 2
press "Obnovení původního stavu"
workstation 1
press "Uložení zápisu"
expect table poh1 zaplcastka zaplaceno
  100.00 ano
