# On the server, an invoice's payment in cash whose dialog stayed open while the server restarted does not pay the
# invoice a second time after another workstation paid it meanwhile: its OK is refused with a message that says so,
# the dialog keeps its entries and nothing more is stored.
needs postgres
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include ../invoices/invoice.steps

# A receipt at the other workstation is to pay the invoice whole.
workstation 2
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
expect "s dokladem" 26100001

workstation 1
press "Zaplacení faktury v hotovosti"
expect window "Platba v hotovosti"
type "Částka" 1000
server restart

workstation 2
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 1210.00 ano

workstation 1
press "OK"
expect message "jiná pracovní stanice"
expect window "Platba v hotovosti"
expect "Částka" "1 000,00"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 1210.00 ano
expect table poh1p zapldoklad zaplkcs
  P2600001 1210.00
expect table poklad doklad kcs
  P2600001 1210.00
press "Storno"
