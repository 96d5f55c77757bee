# Two workstations pay one invoice at the same time; both payments count, neither is lost nor doubled. The one saved
# second was entered for what remained before the first: it is told so before anything is written, and saved again it
# pays all the same.
include invoices.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 3
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26100001
expect "Částka" "1 000,00"

workstation 2
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 3
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26100001
type "Částka" 600
press "Uložení zápisu"

workstation 1
press "Uložení zápisu"
expect message "Fakturu 26100001" "jiné pracovní stanici" "zkontrolujte částku"
expect "Částka" "1 000,00"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  600.00 ne
press "Uložení zápisu"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  1600.00 ano
expect table poh1p zaplkcs
  600.00
  1000.00
expect table banucty uct=1 stav
  1600.00
