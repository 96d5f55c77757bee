# In full books the foreign cash book keeps the pairing as the user types it: leaving the variable symbol looks
# nothing up, "Spárováno" is a plain flag, and a pick fills the document while the pairing fields stay as they were.
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set devizy=25 vnakup=24 vprodej=26
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Druh" PFV
type "Variab.symbol" 26100001
expect "Částka" "0,00"
expect "IČO" ""
tick "Spárováno"
choose "Spárováno: s evidencí" FAK
type "s dokladem" X-1
type "Variab.symbol" 999
expect "Spárováno" ano
expect "s dokladem" X-1
press "FAK.."
find 26100001
press "OK"
expect "Variab.symbol" 26100001
expect "IČO" 25063677
expect "Částka" "100,00"
expect "Spárováno" ano
expect "Spárováno: s evidencí" "Evidence vydaných faktur"
expect "s dokladem" X-1
press "Uložení zápisu"
expect table poklad_z variabil castka sparovano sparevid spardoklad id_evid
  26100001 100.00 ano FAK X-1 0
expect table poh1 doklad=26100001 zaplcastka zaplkcs zaplaceno
  0.00 0.00 ne

