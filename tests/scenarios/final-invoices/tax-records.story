# In tax records a final invoice deducts the advance paid by bank with its tax, as in full books; its entry in the
# journal of expected entries awaits nothing more, since the advance's payment was income already.
company tax-records
include paid-advance.steps
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
page "Zálohy"
expect list "Č.dokladu" "Celkem Kč"
  ZD1 "12 100,00"
press "Uložení zápisu"
page "Zaúčtování"
screenshot final-invoice-tax-records
expect table poh1 doklad typfa zakladkcs zalohakcs kcs zaplaceno
  26100001 18 12100.00 12100.00 0.00 ano
expect table poh1dz dokladfa bapoza dokladdz zaklad2 dan2 kc
  26100001 Z ZD1 10000.00 2100.00 12100.00
expect table danzal doklad cerpkcs cerpano
  ZD1 12100.00 ano
expect table uct9 doklad=26100001 kcs
  0
# The deduction settles what the invoice bills: its lines are realised, and the page has none left to show.
expect table uct9r sparevid=FAK sloupec kcs real_kcs text
  2.02.  10000.00  10000.00 "Záloha na stavební práce"
  2.02. -10000.00 -10000.00 "Odečet zálohy"
expect list "Sloupec" "Kč" "Text"
expect "Čeká na realizaci" "0,00"
expect table uct2 doklad

# An advance paid by bank without a tax document is deducted as the bank's payment, and the final invoice is the tax
# document: its tax is due, and the payment that came into the cash journal as income was partly that tax. The
# deduction takes off what the invoice bills, and the payment's line in the cash journal goes on it too.
company tax-records
include ../advances/advance.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
press "OK"
type "Částka" 12100
press "Uložení zápisu"
expect table uct8r sloupec kcs
  2.02. 12100.00
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
type "Koeficient" 1
page "Zálohy"
screenshot final-invoice-bank-deduction-tax-records
press "Uložení zápisu"
expect table poh1dz dokladfa bapoza zaklad0 kc
  26100001 B 12100.00 12100.00
expect table poh1 doklad zaklad22 dan22 zalohakcs kcs zaplaceno
  26100001 10000.00 2100.00 12100.00 0.00 ano
page "Zaúčtování"
screenshot final-invoice-bank-tax-records-posting
expect table uct9r sparevid=FAK sloupec kcs real_kcs text
  2.02.  10000.00  10000.00 "Záloha na stavební práce"
  4.01.   2100.00   2100.00 "DPH - základní sazba"
  2.02. -10000.00 -10000.00 "Odečet zálohy"
  4.01.  -2100.00  -2100.00 "Odečet zálohy"
expect list "Sloupec" "Kč" "Text"
expect "Čeká na realizaci" "0,00"
expect table uct8r sloupec pv sparevid kcs
  2.02. P ZAL 10000.00
  4.01. P ZAL  2100.00
expect table uct9 doklad=26200001 kcs real_kcs
  12100.00 12100.00
open Uct8
screenshot cash-journal-bank-advance-tax-records
expect list "Sloupec" "Kč"
  2.02. "10 000,00"
  4.01. "2 100,00"

# Saved again with nothing changed, the payment's lines stay as they are; the bank entry saved again posts them alike.
open Poh1
press "Oprava faktury"
press "Uložení zápisu"
open Banka
press "Oprava zápisu"
type "Účel platby" "Záloha na stavební práce"
press "Uložení zápisu"
expect table uct8r sloupec kcs
  2.02. 10000.00
  4.01.  2100.00
