# An invoice is paid in part, then in full, then overpaid, and at last unpaired again.
include invoices.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26100001
expect "Částka" "1 000,00"
expect "Název firmy" "Alfa s.r.o."
type "Částka" 400
expect "Párovací měna a částka" CZK
screenshot bank-entry
press "Uložení zápisu"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  400.00 ne

# The rest comes on the same statement.
press "Nový zápis"
expect "Č.výpisu" 1
type "Variab.symbol" 26100001
expect "Částka" "600,00"
press "Uložení zápisu"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  1000.00 ano

# A hundred too much was paid.
press "Oprava zápisu"
type "Částka" 700
press "Uložení zápisu"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  1100.00 ano
expect table poh1p zaplkcs
  400.00
  700.00

# The payment was for something else after all.
press "Oprava zápisu"
untick "Spárováno"
press "Uložení zápisu"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  400.00 ne
expect table poh1p zaplkcs
  400.00
expect table banka doklad pv druh kcs sparovano
  1 P BFV 400.00 ano
  1 P BFV 700.00 ne
page "Položky"
screenshot bank-rows
page "Zaúčtování"
expect list "Má dáti" "Dal" "Kč"
  221000 311000 700,00
screenshot bank-posting
