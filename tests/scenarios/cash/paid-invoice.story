# An invoice is paid from the cash book, unpaired again, and paid from its own window.
include invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
screenshot cash-pick-invoice
press "OK"
expect "Druh" PFV
expect "s dokladem" 26100001
expect "Celkem Kč" "12 100,00"
screenshot cash-paired
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
expect table poh1p zaplzpusob zaplucet zapldoklad zaplkcs
  Pokladna 1 P2600001 12100.00
expect table uct2r md d kcs
  311000 602000 10000.00
  311000 343021  2100.00
  211000 311000 12100.00

# Unpaired, the receipt pays nothing any more and is posted as a plain receipt.
press "Oprava dokladu"
untick "Spárováno"
type "Druh" PP
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 0.00 ne
expect table poh1p zapldoklad
expect table pokladr sparovano spardoklad kcs
  ne "" 12100.00

# The invoice is paid from its own window.
page "VF"
press "Zaplacení faktury v hotovosti"
press "OK"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
page "Pokladní deník"
page "Přehled"
expect list "Doklad" "Druh" "Kč"
  P2600001 PP  "12 100,00"
  P2600002 PFV "12 100,00"
expect table pokladny uct prijem stav
  1 24200.00 24200.00
