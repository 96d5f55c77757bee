# A pick of a document whose kind is not in the register leaves a saved cash document without a kind, but with its
# number.
# Receipts in a foreign currency are sales here, which their kind leaves to the company.
change cisdokl druh=VP set d=602000
change kurzy mena=EUR set vnakup=24 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100009 variabil=26100009 druh=FXX datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Částka" 50
press "Uložení zápisu"
expect table poklad_z doklad druh
  V2600001 VP
press "Oprava dokladu"
press "FAK.."
press "OK"
answer "Přejete si přepočítat částku Kč?" Ano
expect "Druh" ""
expect "Č.dokladu" V2600001
expect "Částka" "100,00"
press "Uložení zápisu"
expect message "Druh dokladu nemůže být prázdný!"
type "Druh" VP
press "Uložení zápisu"
expect table poklad_z doklad druh castka kcs
  V2600001 VP 100.00 2400.00
