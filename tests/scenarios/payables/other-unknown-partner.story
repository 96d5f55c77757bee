# A registration number that the partners do not hold changes nothing else on the page of an other receivable or
# payable and opens no picker; it stays as typed, and the save refuses it in the words of the debtor or creditor.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr="Převodní příkaz"
open Poh2
press "Nový zápis"
expect shown "Kon.symbol" "Forma úhrady"
type "Druh" OV
type "IČO" 25063677
expect "Dlužník" "Alfa s.r.o."
type kcs 1000
type "IČO" 12345678
expect "IČO" 12345678
expect "Dlužník" "Alfa s.r.o."
pass "IČO"
press "Uložení zápisu"
expect message "Dlužník nebyl nalezen v Číselníku organizací!"
expect table poh2 kcs
type "IČO" 25063677
press "Uložení zápisu"
expect table poh2 ico kdo kcs
  25063677 "Alfa s.r.o." 1000.00

open Zav2
press "Nový zápis"
expect shown "Kon.symbol" "Forma úhrady"
type "Druh" OP
type "IČO" 87654321
expect "IČO" 87654321
type kcs 500
type variabil 7001
type pripad 10.3.2026
press "Uložení zápisu"
expect message "Forma úhrady musí být vyplněna!"
expect message "Věřitel nebyl nalezen v Číselníku organizací!"
expect message "Datum splatnosti závazku nemůže být prázdné!"
expect table zav2 kcs
