# The orders that the company issued to its suppliers come over from the predecessor and stay for reference: their list
# shows them with their rows, and nothing in it changes them.
given obj2 doklad=OV25001 datum=3.11.2025 icodod=27082440 nazdod="Gama s.r.o." vykryto=ne
given obj2r material=HR10 nazev="Hranoly 10×10" mer_jed=ks pocet=40 pocet_vyd=25
given obj2r material=PR25 nazev="Prkna 25 mm" mer_jed=m2 pocet=12 pocet_vyd=0
given obj2 doklad=OV25002 datum=10.11.2025 icodod=45274649 nazdod="Beta a.s." vykryto=ne
given obj2r material=SR5 nazev="Šrouby 5×50" mer_jed=bal pocet=3 pocet_vyd=1

open Obj2
expect window "Vydané objednávky"
expect list "Doklad" "Datum" "IČO" "Dodavatel"
  OV25001 03.11.2025 27082440 "Gama s.r.o."
  OV25002 10.11.2025 45274649 "Beta a.s."
expect hidden "Uložení zápisu" "Obnovení původního stavu" "Nový řádek"
screenshot issued-orders-list
row 1
page "Řádky"
expect list "Označení" "Název" "Počet" "Vydáno"
  HR10 "Hranoly 10×10" 40,0000 25,0000
  PR25 "Prkna 25 mm" 12,0000 0,0000
screenshot issued-orders-rows
