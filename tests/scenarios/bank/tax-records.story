# In tax records a payment goes into the cash journal under the paid invoice's column, and unpairing asks first.
company tax-records
include invoices.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26100001
press "Uložení zápisu"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  1000.00 ano
page "Zaúčtování"
screenshot bank-tax-records
expect table uct8r sloupec kcs
  2.02. 1000.00

page "Doklad"
press "Oprava zápisu"
untick "Spárováno"
press "Uložení zápisu"
answer "Provedli jste odpárování" Ne
expect enabled "Obnovení původního stavu"
press "Uložení zápisu"
answer "Provedli jste odpárování" Ano
# What the payment was for is now for the user to say.
expect message "chybí sloupec příjmů/výdajů"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  0.00 ne
