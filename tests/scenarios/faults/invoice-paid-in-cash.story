# An invoice paid in cash from its own window is paid with each statement of the payment failing in turn: the invoice
# stays unpaid and the cash register keeps its balance until the payment goes through.
include ../cash/invoice.steps
press "Zaplacení faktury v hotovosti"
press failing "OK"
expect table poh1 doklad zaplkcs zaplaceno
  26100001 12100.00 ano
expect table poklad doklad druh kcs
  P2600001 PFV 12100.00
expect table pokladny uct prijem stav
  1 12100.00 12100.00
