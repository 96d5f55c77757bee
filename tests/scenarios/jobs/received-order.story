# A new received order of a warehouse raises the reserve of the cards that its rows name; a service reserves nothing,
# and the saved order changes only in its fulfilled flag, which it needs before it may be deleted.
date 10.03.2026
given cisskl sklad=1 nazev="Hlavní sklad"
given cisico ico=25063677 nazev="Alfa s.r.o."
given skl1 sklad=1 material=DESKA nazev="Deska dubová" mer_jed=ks carkod=8590001 rezerva=2
given skl1 sklad=2 material=DESKA nazev="Deska jinde" mer_jed=ks
given vyk1 vykon=MONT nazev="Montáž" mer_jed=hod
open Obj1
press "Nová objednávka"
expect window "Sklad objednávky"
# A warehouse that the list lacks offers the picker; cancelled, the dialog does not take it.
type "Sklad" 9
expect window "Vyhledejte sklad:"
key Escape
expect message "Sklad: kód 9 nebyl nalezen."
type "Sklad" 1
expect focus "Způsob dopravy"
type doklad O1
type icoodb 25063677
expect nazodb "Alfa s.r.o."
type "Označení" 8590001
expect "Název" "Deska dubová"
type "Počet" 5
press "Nový řádek"
type "Označení" MONT
expect "Měr.j." hod
type "Počet" 2
screenshot received-order
press "Uložení zápisu"
expect table obj1r material nazev pocet
  DESKA "Deska dubová" 5.0000
  MONT Montáž 2.0000
expect table skl1 sklad material rezerva
  1 DESKA 7.0000
  2 DESKA 0.0000
press "Vymazání dokladu"
expect message "Objednávka dosud není vykryta a nejde smazat"
press "Změna vykrytí objednávky"
tick vykryto
press "Uložení zápisu"
expect table skl1 sklad=1 rezerva
  7.0000
press "Vymazání dokladu"
answer "vymazat" Ano
expect table obj1 doklad
open Skl1
expect list Označení Název Rezerva
  DESKA "Deska dubová" 7,0000
  DESKA "Deska jinde" 0,0000

open Obj1
press "Nová objednávka"
type "Sklad" 1
type doklad O2
type nazodb "Gama s.r.o."
press "Storno"
type "Označení" DESKA
type "Počet" 1
# A mark found nowhere opens the services when they are chosen.
press "Nový řádek"
choose "Hledat v" V
type "Označení" DOPRAVA
expect window "Vyhledejte výkon:"
press "Storno"
screenshot received-order-services
press "Uložení zápisu"
press "Export dat do Excelu"
type "Soubor" "$TMP/objednavky.xls"
press "OK"
expect file "$TMP/objednavky.xlsx" "Č_objednávky" "Označení" "O2" "Gama s.r.o." "DESKA"

# Two workstations taking orders of one card at once both raise its reserve.
press "Nová objednávka"
type "Sklad" 1
type doklad O3
type "Označení" DESKA
type "Počet" 2
workstation 2
open Obj1
press "Nová objednávka"
type "Sklad" 1
type doklad O4
type "Označení" DESKA
type "Počet" 3
press "Uložení zápisu"
workstation 1
press "Uložení zápisu"
expect table skl1 sklad=1 rezerva
  13.0000
