# A statement entry that pays part of an invoice is saved with each statement of its save failing in turn: the invoice,
# the account and the journal stay as they were and the entry keeps its fields, until the save goes through.
include ../bank/invoices.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26100001
type "Částka" 400
press failing "Uložení zápisu"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  400.00 ne
expect table poh1p zaplkcs
  400.00
expect table banka doklad pv druh kcs sparovano
  1 P BFV 400.00 ano
expect table uct2r md d kcs
  221000 311000 400.00

# The amount corrected while another workstation holds what the save writes: the old payment stays until it goes through.
press "Oprava zápisu"
type "Částka" 600
press failing "Uložení zápisu" busy
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  600.00 ne
expect table poh1p zaplkcs
  600.00
expect table uct2r md d kcs
  221000 311000 600.00

# Tried again from the message each time, the correction goes through at last.
press "Oprava zápisu"
type "Částka" 1000
press failing "Uložení zápisu" retrying
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  1000.00 ano
expect table uct2r md d kcs
  221000 311000 1000.00
