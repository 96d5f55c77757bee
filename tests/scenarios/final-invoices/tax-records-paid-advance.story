# In tax records an advance paid without a tax document is income of the advance invoice as it comes. The final
# invoice is its tax document: what it deducts of such a payment goes on what it bills, its tax into the tax column,
# whether the payment came by bank or in cash and whether the invoice leaves something to pay.
company tax-records
include part-paid-advance.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
page "Položky"
press "ZAL.."
press "OK"
answer "Mám jej přepsat?" Ano
press "Uložení zápisu"
expect table uct8r sloupec sparevid kcs
  2.02. ZAL 5000.00
  2.02. ZAL 7100.00
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
# A save that fails at any of its statements leaves the payments' lines as they were.
press failing "Uložení zápisu"
expect table poh1dz bapoza kc
  B 5000.00
  P 7100.00
expect table uct8r sloupec sparevid kcs
  2.02. ZAL 4132.23
  4.01. ZAL  867.77
  2.02. ZAL 5867.77
  4.01. ZAL 1232.23
expect table uct9 doklad=26200001 kcs real_kcs
  12100.00 12100.00

# Without the deduction of the cash payment, that payment is income of the advance invoice whole again.
open Poh1
press "Oprava faktury"
page "Zálohy"
row 2
press "Vymazání řádku"
press "Uložení zápisu"
expect table uct8r sloupec sparevid kcs
  2.02. ZAL 4132.23
  4.01. ZAL  867.77
  2.02. ZAL 7100.00

# A final invoice that deducts a part of what it bills: the deducted payment goes on the columns in the share that
# the invoice bills them, and the payment of the rest carries the rest of its tax.
company tax-records
include part-paid-advance.steps
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
press "Uložení zápisu"
expect table poh1 doklad zaklad22 dan22 zalohakcs kcs
  26100001 10000.00 2100.00 5000.00 7100.00
page "Zaúčtování"
expect list "Sloupec" "Kč" "Text"
  2.02. "10 000,00" "Záloha na stavební práce"
  4.01. "2 100,00" "DPH - základní sazba"
  2.02. "-4 132,23" "Odečet zálohy"
  4.01. "-867,77" "Odečet zálohy"
expect "Čeká na realizaci" "7 100,00"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 2
type "Zaplaceno" 20.3.2026
type "Variab.symbol" 26100001
press "FAK.."
press "OK"
press "Uložení zápisu"
expect table uct8r sloupec sparevid kcs
  2.02. ZAL 4132.23
  4.01. ZAL  867.77
  2.02. FAK 5867.77
  4.01. FAK 1232.23
expect table uct9 doklad=26100001 kcs real_kcs
  7100.00 7100.00
# A row at another rate changes how the invoice divides: the deducted payment and that of the rest divide again.
open Poh1
press "Oprava faktury"
page "Řádky"
press "Nový řádek"
type "Text" "Materiál"
type "DPH" "12,0"
type kcs 6000
press "Uložení zápisu"
expect table poh1 doklad zaklad22 dan22 zaklad5 dan5 zalohakcs kcs
  26100001 10000.00 2100.00 6000.00 720.00 5000.00 13820.00
expect table uct8r sloupec sparevid kcs
  2.02. ZAL 4250.80
  4.01. ZAL  749.20
  2.02. FAK 6036.13
  4.01. FAK 1063.87
# The half-paid advance expects only what came of it, and its whole amount again once the final invoice is gone.
expect table uct9 doklad=26200001 kcs real_kcs
  5000.00 5000.00
change poh1 doklad=26100001 set stara=ano archiv=ano starde=ano
menu "Pohledávky" "Archiv" "Vydané faktury"
find 26100001
press "Vymazání faktury"
answer "vymazat" Ano
expect table uct9 doklad=26200001 kcs real_kcs
  12100.00 5000.00
# Its payment is then a payment of nothing known, on the column of its kind (none here), and the advance invoice
# names no final invoice.
expect table uct8r sloupec sparevid kcs
  2.02. ZAL 5000.00
  "" FAK 7100.00
expect table poh3 doklad konecnafa
  26200001 ""

# A payment of a closed period keeps its lines: the final invoice takes it off the kind's column, and the payment of
# what remains carries the tax.
company tax-records
include part-paid-advance.steps
change banka set stara=ano
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
press "Uložení zápisu"
page "Zaúčtování"
expect list "Sloupec" "Kč" "Text"
  2.02. "10 000,00" "Záloha na stavební práce"
  4.01. "2 100,00" "DPH - základní sazba"
  2.02. "-5 000,00" "Odečet zálohy"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 2
type "Zaplaceno" 20.3.2026
type "Variab.symbol" 26100001
press "FAK.."
press "OK"
press "Uložení zápisu"
expect table uct8r sloupec sparevid kcs
  2.02. ZAL 5000.00
  2.02. FAK 5000.00
  4.01. FAK 2100.00
# Closed, the payment of the rest keeps its lines when the final invoice is deleted.
change banka set stara=ano
change poh1 doklad=26100001 set stara=ano archiv=ano starde=ano
menu "Pohledávky" "Archiv" "Vydané faktury"
find 26100001
press "Vymazání faktury"
answer "vymazat" Ano
expect table uct8r sloupec sparevid kcs
  2.02. ZAL 5000.00
  2.02. FAK 5000.00
  4.01. FAK 2100.00
expect table uct9 doklad=26200001 kcs real_kcs
  12100.00 5000.00

# A deducted payment raised afterwards: the advance invoice expects what is paid of it now, while the final invoice
# deducts what its own lines say until they are changed.
company tax-records
include part-paid-advance.steps
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
press "Uložení zápisu"
expect table uct9 doklad=26200001 kcs real_kcs
  5000.00 5000.00
open Banka
press "Oprava zápisu"
type "Částka" 6050
press "Uložení zápisu"
expect table poh3 doklad zaplkcs
  26200001 6050.00
expect table uct9 doklad=26200001 kcs real_kcs
  6050.00 6050.00
expect table poh1dz bapoza kc
  B 5000.00
# The raised payment is income of the advance invoice beyond what the final invoice deducts of it.
expect table uct8r sloupec sparevid kcs
  2.02. ZAL 5182.23
  4.01. ZAL  867.77
