# A calculation prints three sheets in turn: the calculation, its material and its services. The sheet of the
# material names the calculation, its subject and customer, lists each material row with its unit, price, quantity
# and amount, and sums them to the calculation's material; the sheet of the services does the same for the service
# rows and the calculation's services.
date 10.03.2026
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=2
given zak2 doklad=K1 popis="Kuchyňská linka" ico=25063677 zakaznik="Alfa s.r.o." censkup=2 datum=10.03.2026 material=1250.75 vykony=666.66 prirazkapr=10 prirazka=66.67 zaokr=-0.08 celkem=1984.00
given zak2m material=DESKA nazev="Deska dubová" mer_jed=ks cena=150.25 pocet=3 kcs=450.75
given zak2m material=LISTA nazev="Lišta" mer_jed=m cena=80 pocet=10 kcs=800.00
given zak2v vykon=MONT nazev="Montáž nábytku" mer_jed=hod cena=333.33 pocet=2 kcs=666.66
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
expect file "$TMP/kalkulace.pdf" "Předběžná kalkulace" "K1" "Kuchyňská linka" "Alfa s.r.o." "1 984,00"
expect file "$TMP/kalkulace-material.pdf" "Předběžná kalkulace - materiál" "K1" "Kuchyňská linka" "Alfa s.r.o." "DESKA" "Deska dubová" "ks" "150,2500" "3,0000" "450,75" "LISTA" "Lišta" "m" "80,0000" "10,0000" "800,00" "1 250,75"
expect file "$TMP/kalkulace-vykony.pdf" "Předběžná kalkulace - výkony" "K1" "Kuchyňská linka" "Alfa s.r.o." "MONT" "Montáž nábytku" "hod" "333,3300" "2,0000" "666,66"
expect not-in-file "$TMP/kalkulace-vykony.pdf" "DESKA" "LISTA"
expect not-in-file "$TMP/kalkulace-material.pdf" "MONT"

# Giving up the first sheet still offers the other two.
press "Tisk"
key Escape
choose "PDF"
type "Soubor" "$TMP/jen-material"
press "OK"
choose "PDF"
type "Soubor" "$TMP/jen-vykony"
press "OK"
expect file "$TMP/jen-material.pdf" "Předběžná kalkulace - materiál" "DESKA" "LISTA" "1 250,75"
expect file "$TMP/jen-vykony.pdf" "Předběžná kalkulace - výkony" "MONT" "666,66"
