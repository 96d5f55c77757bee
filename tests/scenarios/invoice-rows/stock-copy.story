# A copy of a stock invoice may keep its prices; it deducts no advance, and takes new dates all the same.
include customer.steps
include cards.steps
given danzal doklad=DZ1 pv=P ico=25063677 zaplaceno=1.3.2026 mena=CZK kurz=1 kcs=1210 castka=1210 zaklad2=1000 dan2=210
open Fak1
include stock-invoice.steps
key Ctrl+R
type "Označení" SROUB
type "Počet" 200
type "Cena po slevě" 12
page "Zálohy"
press "Nový řádek"
type "Č.dokladu" DZ1
press "Uložení zápisu"
expect table poh1 doklad kcs zakladkcs zalohakcs splatnost
  26100001 1694.00 2904.00 1210.00 24.03.2026

# Weeks later the card is dearer; the copy keeps the invoice's price when asked not to reprice.
date 01.04.2026
change sklkarta oznaceni=SROUB set cenapj1=11
press "Kopie zápisu"
answer "Chcete přepočítat ceny v kopii dokladu." Ne
expect "Splatnost" 15.04.2026
page "Řádky"
expect list "Označení" "Počet" "Cena po slevě" "Kč bez DPH"
  SROUB 200,0000 12,0000 "2 400,00"
expect "K úhradě" "2 904,00"
press "Uložení zápisu"
expect table poh1 doklad=26100002 kcs zakladkcs zalohakcs zaklad22 dan22 splatnost
  2904.00 2904.00 0.00 2400.00 504.00 15.04.2026
expect table poh1dz dokladfa
  26100001

# With prices that include VAT, the copy carries the tax that the advance had taken off.
change cisskl sklad=1 set bezdph=ne
given danzal doklad=DZ2 pv=P ico=25063677 zaplaceno=1.3.2026 mena=CZK kurz=1 kcs=1210 castka=1210 zaklad2=1000 dan2=210
include stock-invoice.steps
expect "Ceny včet. DPH" ano
key Ctrl+R
type "Označení" SROUB
type "Počet" 200
page "Zálohy"
press "Nový řádek"
type "Č.dokladu" DZ2
page "Řádky"
expect "K úhradě" "1 452,00"
press "Uložení zápisu"
press "Kopie zápisu"
answer "Chcete přepočítat ceny v kopii dokladu." Ne
page "Řádky"
expect "K úhradě" "2 662,00"
press "Uložení zápisu"
expect table poh1 doklad=26100004 lsdph kcs zaklad22 dan22 zalohakcs
  ano 2662.00 2200.00 462.00 0.00

# A credit note of the first invoice, whose card is gone meanwhile, turns its amounts round all the same.
remove sklkarta oznaceni=SROUB
page "Přehled"
row 1
press "Opravný doklad."
page "Řádky"
expect list "Označení" "Počet" "Kč bez DPH"
  SROUB -200,0000 "-2 400,00"
expect "K úhradě" "-2 904,00"
press "Uložení zápisu"
answer "Doplnit datum zaslání" Ne
expect table poh1 doklad=26100005 dobropis kcs zaklad22 dan22
  ano -2904.00 -2400.00 -504.00
