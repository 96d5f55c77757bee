# A receipt whose sale another installation registered keeps its amounts and its items in every edit.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type zaklad22 1000
press "Uložení zápisu"
change poklad doklad=P2600001 set eet=ano prihranoi=ano
page "Přehled"
row 1
press "Oprava dokladu"
expect disabled zaklad22 "FAK.."
page "Položky"
press "Nový řádek"
expect message "Řádek nelze přidat! Doklad byl předán do EET!"
press "Vymazání řádku"
expect message "Řádek nelze vymazat! Doklad byl předán do EET!"
press "Uložení zápisu"
expect table pokladr kcs
  1210.00
expect table etrzby porad_cis
