# The balance of a register follows every save of its documents, and a recomputation afterwards changes nothing.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type "Účel platby" "Vklad"
type zaklad0 1210
press "Uložení zápisu"
expect table pokladny prijem vydej stav
  1210 0 1210

# An edit takes out what was stored and puts in what is saved.
press "Oprava dokladu"
type zaklad0 1000
press "Uložení zápisu"
expect table pokladny prijem vydej stav
  1000 0 1000

# A receipt turned into an expenditure of the same amount leaves the receipts for the expenditures.
press "Oprava dokladu"
choose "P/V" V
choose "Nárok" 1
type zaklad0 1000
press "Uložení zápisu"
expect table poklad pv kcs
  V 1000
expect table pokladny prijem vydej stav
  0 1000 -1000

menu "Pokladna" "Pokladny"
press "Přepočet stavu jednotlivých pokladen"
answer "Přejete si přepočítat stav jednotlivých pokladen ?" Ano
expect shown "Počet nalezených chyb: 1" "Stav pokladny 1 se dostal do mínusu."
press "OK"
expect table pokladny prijem vydej stav stavc
  0 1000 -1000 -1000
