# A kind left empty and a partner name that the register lacks open their pickers.
# Receipts in a foreign currency are sales here, which their kind leaves to the company.
change cisdokl druh=VP set d=602000
given cisico ico=25063677 nazev="Alfa s.r.o."
change kurzy mena=EUR set vnakup=24 vprodej=26
open Poklad_z
expect enabled "Zavření deníku"
press "Nový doklad"
choose "Výdajový doklad"
choose "Měna" EUR
press "OK"
expect focus "Druh"
type "Druh" ""
expect window "Vyhledejte druh dokladu:"
press "OK"
expect "Druh" PFP
type "Od koho/komu" "Beta a.s."
expect window "Vyhledejte firmu:"
press "Storno"
expect "Od koho/komu" "Beta a.s."
expect "IČO" ""
type "Od koho/komu" "Alfa s.r.o."
expect "IČO" 25063677

# Full books keep the pairing as the user types it, and pay nothing by it.
type "Částka" 10
tick "Spárováno"
choose "Spárováno: s evidencí" "Evidence přijatých zálohových faktur"
expect "Spárováno: s evidencí" "Evidence přijatých zálohových faktur"
choose "Spárováno: s evidencí" FAK
type "s dokladem" FP260001
press "Uložení zápisu"
expect table poklad_z sparovano sparevid spardoklad id_evid
  ano FAK FP260001 0

# A window opened anew proposes an expenditure, whatever the last document was.
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Částka" 5
press "Uložení zápisu"
press "Zavření deníku"
open Poklad_z
press "Nový doklad"
expect "Měna" "EUR  Euro"
press "OK"
expect "P/V" "V - Výdej"
press "Obnovení původního stavu"
