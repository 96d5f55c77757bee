# A stock invoice issues its goods, and those of its sets, on a posted note.
include customer.steps
include cards.steps
setting lVrkOdpDleFak ano
open Fak1
include stock-invoice.steps
key Ctrl+R
type "Označení" SADA
type "Počet" 1
key Ctrl+R
type "Označení" 8590001
type "Počet" 5
row 2
expect disabled "Označení" "Počet"
press "Vymazání řádku"
answer "Opravdu chcete vymazat tento záznam?" Ano
key Ctrl+R
type "Označení" SADA
type "Počet" 6
expect list "Poř.č." "Označení" "Počet" "Kč bez DPH"
  1 SROUB "5,0000"  "50,00"
  2 SADA  "6,0000"  "1 800,00"
  3 SROUB "60,0000" ""
  4 KNIHA "6,0000"  ""
screenshot set-rows

# The stock has only five books; the refused save leaves nothing behind.
change cisskl sklad=1 set povminus=ne
press "Uložení zápisu"
expect message "Položku KNIHA nelze vydat"
expect table sklpoh doklad
row 2
type "Počet" 2
press "Uložení zápisu"
expect table poh1 doklad dodlist kcs
  26100001 SV2600001 786.50
expect table sklkarta oznaceni stavpj
  SROUB  75
  KNIHA   3
  MONTAZ  0
  SADA    0
expect table sklpohr oznaceni pocetpj cenarad faktura
  SROUB  5  20 26100001
  SADA   2   0 26100001
  SROUB 20  80 26100001
  KNIHA  2 240 26100001
expect table uct2r md d kcs
  504000 132000  20.00
  504000 132000  80.00
  504000 132000 240.00
  311000 604000  50.00
  311000 602000 600.00
  311000 343021 136.50
press "Nový řádek"
expect message "K dokladu již byla vygenerovaná výdejka!"
press "Vymazání řádku"
expect message "Řádek má vazbu na vygenerovanou výdejku!"
press "Vygenerovat výdejku"
expect message "Nic ke generování."

# Invoices share an open collective note, which is not posted.
setting lVrkOdpDleFakS ano
include stock-invoice.steps
key Ctrl+R
type "Označení" SROUB
type "Počet" 1
press "Uložení zápisu"
include stock-invoice.steps
key Ctrl+R
type "Označení" SROUB
type "Počet" 2
press "Uložení zápisu"
expect table sklpoh doklad souhrnna kcs id_denik
  SV2600001 "" 340 1
  SV2600002 s   12 0
