# A row that finds its invoice by symbol pays it in full, and rows deleted during an edit give their payments back.
include invoices.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 4
type "Zaplaceno" 10.3.2026
# The rows page starts with the entry's own row.
page "Položky"
type "VS" 26100002
expect "Celkem Kč" "500,00"
press "Uložení zápisu"
expect table poh1 doklad=26100002 zaplkcs zaplaceno
  500.00 ano
expect table banka kcs variabil organ
  500.00 26100002 ""
expect table bankar kcs variabil organ
  500.00 26100002 "Alfa s.r.o."

press "Oprava zápisu"
page "Položky"
press "Nový řádek"
type "VS" 26100001
row 1 VS
press "Vymazání řádku"
press "Nový řádek"
type "VS" 26100003
screenshot bank-rows-edit
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 1000.00 ano
  26100002    0.00 ne
  26100003  300.00 ano
expect table banka kcs variabil
  1300.00 SOUHRN
expect table poh1p zaplkcs
  1000.00
  300.00
