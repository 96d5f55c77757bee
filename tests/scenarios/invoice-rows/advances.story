# A tax advance is drawn by two invoices, never beyond its amount.
include customer.steps
given danzal doklad=CIZI pv=P ico=45274649 zaplaceno=1.3.2026 mena=CZK kurz=1 kcs=121 castka=121 zaklad2=100 dan2=21
open DanZal
press "Nový zápis"
type "Doklad" DZ1
type "IČO" 25063677
type zaklad2 5000
expect "Částka Kč" "6 050,00"
screenshot tax-advance
press "Uložení zápisu"
press "Zavření číselníku"

open Poh1
include text-invoice.steps
page "Zálohy"
press "Nový řádek"
type "Č.dokladu" CIZI
expect list "Doklad"
  DZ1
press "OK"
expect "Základ 21 %" "5 000,00"
type "Celkem Kč" 7000
expect message "nemůže být vyšší než částka daňové zálohy"
# The refused amount is not shown as if drawn: the former one is back, and the user stays in the cell.
expect "Celkem Kč" "6 050,00"
expect "Základ 21 %" "5 000,00"
expect focus "Celkem Kč"
type "Celkem Kč" 2420
expect "Dan 21 %" "420,00"
screenshot advances

# Meanwhile another workstation takes the next number and a part of the advance.
workstation 2
open Poh1
include text-invoice.steps
page "Zálohy"
press "Nový řádek"
type "Č.dokladu" DZ1
type "Celkem Kč" 4840
press "Uložení zápisu"
workstation 1
press "Uložení zápisu"
expect message "Daňovou zálohu DZ1 mezitím čerpal jiný doklad" "vyšší než částka daňové zálohy" "zůstává na obrazovce"
type "Celkem Kč" 1210
press "Uložení zápisu"
expect table poh1dz dokladfa kc
  26100002 1210
  26100001 4840
expect table danzal doklad=DZ1 cerpkcs cerpano
  6050 ano
expect table poh1 doklad=26100002 kcs zakladkcs dan22
  10890 12100 1890
# The tax advance's own journal document comes first, with its tax.
expect table uct2r id_hlava=1 md d kcs
  324000 343021 1050.00
expect table uct2r id_hlava=3 md d kcs
  311000 602000 10000.00
  311000 343021  1890.00
  311000 324000 -1000.00

# A deleted deduction frees only its own part.
press "Vymazání řádku"
press "Uložení zápisu"
expect table danzal doklad=DZ1 cerpkcs cerpano
  4840 ne
expect table poh1 doklad=26100002 kcs
  12100
