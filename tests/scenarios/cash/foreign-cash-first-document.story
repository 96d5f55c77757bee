# The foreign cash book's first document proposes no currency; a document picked on it gives its purpose, which the
# document keeps, having no rows.
change kurzy mena=EUR set devizy=25 vnakup=24 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano predmet=Servis
  kcs dan
  100 0
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
expect "Měna" ""
choose "Měna" EUR
press "OK"
type "Druh" PFV
press "FAK.."
press "OK"
expect "Účel platby" "FV 26100001 - Servis"
press "Uložení zápisu"
expect table poklad_z obsah
  "FV 26100001 - Servis"
