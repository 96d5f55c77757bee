# The prints of the jobs, the received orders and the preliminary calculations.
date 10.03.2026
setting lVrkZakNotDruh ano
given cisskl sklad=1 nazev="Hlavní sklad"
given zak1 zakazka=Z1 popis="Montáž regálů" zakaznik="Alfa s.r.o." datum=01.03.2026 termin=31.03.2026 material=1000 celkem=1000 zus=1000
given zav1 doklad=FP26001 datum=03.03.2026 nazdod="Beta s.r.o." predmet="Regály" zakazka=Z1 zaklad22=800 dan22=168 kcs=968
given obj1 doklad=O1 datum=10.03.2026 sklad=1 nazodb="Alfa s.r.o." termin=20.03.2026
given obj1r material=DESKA nazev="Deska dubová" mer_jed=ks pocet=5
given zak2 doklad=K1 popis="Kuchyň" zakaznik="Alfa s.r.o." datum=10.03.2026 material=300 celkem=300
given zak2m material=DESKA nazev=Deska mer_jed=ks cena=100 pocet=3 kcs=300
open Zak1
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/zakazky"
press "OK"
expect file "$TMP/zakazky.pdf" "Evidence zakázek" "Z1" "Montáž regálů" "1 000,00"
row 1
page "Rozpis - náklady"
page "Faktury přijaté"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/externi"
press "OK"
expect file "$TMP/externi.pdf" "Rozpis externích faktur" "FP26001 03.03.2026 Beta s.r.o. Regály" "800,00"
page "Mzdové závěrky"
press "Tisk"

open Obj1
row 1
page "Objednávka"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/objednavka"
press "OK"
expect file "$TMP/objednavka.pdf" "Přijatá objednávka" "O1" "DESKA" "Deska dubová" "5,0000"

open Zak2
row 1
page "Kalkulace"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/kalkulace"
press "OK"
choose "PDF"
type "Soubor" "$TMP/kalkulace-material"
press "OK"
choose "PDF"
type "Soubor" "$TMP/kalkulace-vykony"
press "OK"
expect file "$TMP/kalkulace.pdf" "Předběžná kalkulace" "K1" "Kuchyň"
expect file "$TMP/kalkulace-material.pdf" "Předběžná kalkulace - materiál" "DESKA Deska ks 100,0000 3,0000 300,00"
expect file "$TMP/kalkulace-vykony.pdf" "Předběžná kalkulace - výkony"
