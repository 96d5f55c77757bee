# The trade page takes a group's terms where the partner has none, and keeps the usable credit in step with the limit.
given cisgrup grupa=VIP nazev="Stálí zákazníci" censkup=3 splatdnu=30 kredityc=5000 rabat=2 oscislo=7 prijmeni=Nováková
given ciscsk censkup=3 nazev="Velkoobchod" used=ano
change ciscsk censkup=1 set used=ano
given perzon oscislo=8 prijmeni=Dvořák
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=1 pohledavkc=4000 pohledavkp=1000
open CisIco
page "Obchod"
press "Oprava zápisu"
type "Grupa" XYZ
expect window "Vyhledejte grupu:"
key Esc
expect "Grupa" XYZ
type "Grupa" VIP
expect "Splatnost (dnů)" 30
expect "Rabat %" "2,0"
expect "Celkem" "5 000,00"
expect "Použitelný" "1 000,00"
expect "Os.číslo" 7
expect "Příjmení" "Nováková"
type "Celkem" 10000
expect "Použitelný" "6 000,00"
type "Os.číslo" 8
expect "Příjmení" "Dvořák"
screenshot partner-trade-edit
press "Uložení zápisu"
expect table cisico grupa censkup splatdnu kredityc kredityp oscislo prijmeni
  VIP 3 30 10000 6000 8 Dvořák

setting lVrkObjKrPoSplat ano
press "Oprava zápisu"
type "Celkem" 10000
expect "Použitelný" "9 000,00"
press "Obnovení původního stavu"

# Labels are given also outside an edit, and colour the partner's line.
given cisstit nazev=VIP barvatext=#ffffff barvapoz=#aa0000
given cisstit nazev=Dlužník
open CisIco
page "Obchod"
press "Přiřazení štítků organizaci."
expect list "Štítek" "Přiřazen"
  Dlužník ne
  VIP     ne
row 2
tick "Přiřazen"
press OK
expect table cisico stitky
  VIP
expect table stitky id_stitek
  1
page "Přehled"
screenshot partner-labels
