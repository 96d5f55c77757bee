# In tax records an other payable is posted as an expected entry, which its payment realises; its posting page shows
# the payment's line of the cash journal beside it.
company tax-records
include other-debts.steps
expect table uct9r pv sparevid sloupec kcs real_kcs
  P OST 2.03. 1000.00 0.00
  V OST 3.06. 2000.00 0.00
page "Zaúčtování"
expect list "Kč"
  "2 000,00"
expect "Čeká na realizaci" "2 000,00"
screenshot other-payable-tax-records

open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" V
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 7001
expect "Částka" "2 000,00"
type "Částka" 1200
press "Uložení zápisu"
expect table uct8r sloupec kcs
  3.06. 1200.00
expect table uct9r pv kcs real_kcs
  P 1000.00    0.00
  V 2000.00 1200.00
page "OST.ZAV."
press "Zavření evidence"
open Zav2
page "Zaúčtování"
expect "Čeká na realizaci" "800,00"
expect list "Uhrazeno" "Sloupec"
  "1 200,00" 3.06.
screenshot other-payable-tax-records-paid
