# A copy of an entry takes its header only: the typed amount is what is saved, in one line of its kind.
include invoices.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 4
type "Zaplaceno" 10.3.2026
page "Položky"
type "VS" 26100001
press "Nový řádek"
type "VS" 26100003
press "Uložení zápisu"
expect table banka kcs variabil
  1300.00 SOUHRN

press "Kopie zápisu"
page "Doklad"
type "Částka" 700
expect "Částka Kč" "700,00"
screenshot bank-copy
page "Položky"
expect list "VS" "Částka"
  "" 700,00
press "Uložení zápisu"
expect table banka kcs variabil sparovano
  1300.00 SOUHRN ano
   700.00 "" ne
expect table bankar kcs variabil
  1000.00 26100001
   300.00 26100003
   700.00 ""
expect table poh1 doklad zaplkcs
  26100001 1000.00
  26100002    0.00
  26100003  300.00
expect table uct2r md d kcs
  221000 311000 1000.00
  221000 311000  300.00
  221000 311000  700.00
