# A receipt that pays an invoice is saved with each statement of its save failing in turn: the invoice stays unpaid,
# the cash register keeps its balance and the receipt its entries, until the save goes through.
include ../cash/invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
expect "Celkem Kč" "12 100,00"
press failing "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
expect table poh1p zaplzpusob zapldoklad zaplkcs
  Pokladna P2600001 12100.00
expect table pokladny uct prijem stav
  1 12100.00 12100.00
expect table uct2r md d kcs
  311000 602000 10000.00
  311000 343021  2100.00
  211000 311000 12100.00

# Unpaired while another workstation holds what the save writes, the receipt keeps paying until its save goes through.
press "Oprava dokladu"
untick "Spárováno"
type "Druh" PP
press failing "Uložení zápisu" busy
expect table poh1 doklad zaplkcs zaplaceno
  26100001 0.00 ne
expect table poh1p zapldoklad
expect table pokladny uct prijem stav
  1 12100.00 12100.00

# Paired again and tried again from the message each time, the receipt pays the invoice once more.
press "Oprava dokladu"
type "Druh" PFV
press "FAK.."
press "OK"
press failing "Uložení zápisu" busy retrying
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
expect table pokladny uct prijem stav
  1 12100.00 12100.00
