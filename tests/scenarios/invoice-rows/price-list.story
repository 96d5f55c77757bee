# The user fills the small price list and invoices from it, with prices without and with VAT.
include customer.steps
given cenik typ=6 oznaceni=KAVA nazevz="Káva" ean=859123 mjp=ks dph=12 cenapjd=56 predkd=604000
given cenik typ=6 oznaceni=STARE nazevz="Vyřazeno" dph=21 cenapj=1 nenabizet=ano
menu Pohledávky Ceník
press "Nový zápis"
type "Označení" HOD
type "Název" "Hodina práce"
type "MJ" hod
type "Cena" 450
screenshot price-list-card
press "Uložení zápisu"

open Poh1
press "Nová faktura"
choose "jednoduchá ceníková (z Pohledávek)"
press "OK"
type icoodb 25063677
page "Řádky"
key Ctrl+R
keys HOD
key Return
expect focus "Počet"
keys "2,5"
key Return
expect "Kč bez DPH" "1 125,00"
key Ctrl+R
type "Označení" STARE
expect window "Vyhledejte položku ceníku:"
expect list "Označení" "Cena"
  HOD  "450,0000"
  KAVA "50,0000"
row 2
press "OK"
type "Počet" 4
type "Cena za MJ" 45
key Ctrl+T
keys "Doprava"
type kcs 100
expect "K úhradě" "1 683,85"
screenshot price-list-rows
press "Uložení zápisu"
expect table poh1r material typceny pocet cena cenapjs sleva kcs
  HOD  C  2.5 450 450   0 1125
  KAVA C  4    50  45 -10  180
  ""   "" 1   100 100   0  100
expect table uct2r md d kcs
  311000 602000 1125.00
  311000 604000  180.00
  311000 602000  100.00
  311000 343021  257.25
  311000 343012   21.60

# Prices with VAT: the tax is taken out of the rows, whose rate is then fixed.
press "Nová faktura"
tick "Ceny včetně DPH"
press "OK"
type icoodb 25063677
page "Řádky"
key Ctrl+R
type "Označení" 859123
type "Počet" 10
expect "Kč s DPH" "560,00"
expect "K zaúčtování" "500,00"
expect disabled "DPH"
press "Uložení zápisu"
expect table uct2r id_hlava=2 md d kcs
  311000 604000 500.00
  311000 343012  60.00
