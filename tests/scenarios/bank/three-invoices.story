# One payment of Alfa and Beta together pays three invoices, a row each.
include invoices.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 2
type "Zaplaceno" 10.3.2026
page "Položky"
type "VS" 26100001
press "Nový řádek"
type "VS" 26100002
press "Nový řádek"
type "VS" 26100003
expect "Celkem Kč" "1 800,00"
screenshot bank-three-rows
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 1000.00 ano
  26100002  500.00 ano
  26100003  300.00 ano
expect table banka variabil sparovano kcs
  SOUHRN ano 1800.00
expect table bankar variabil kcs
  26100001 1000.00
  26100002  500.00
  26100003  300.00
page "Zaúčtování"
expect list "Má dáti" "Dal" "Kč"
  221000 311000 "1 000,00"
  221000 311000 500,00
  221000 311000 300,00
