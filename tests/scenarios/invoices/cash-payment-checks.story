# The payment of an invoice in cash is a cash document like any other: what the cash book would refuse, the dialog
# refuses too, stores nothing, and stays open.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given cisstred stred=10 nazev=Dílna
open Poh1
include invoice.steps
change poh1 doklad=26100001 set stred=10
remove cisstred stred=10
press "Zaplacení faktury v hotovosti"
press "OK"
expect message "Středisko nebylo nalezeno v Seznamu středisek!"
expect window "Platba v hotovosti"
expect table poklad doklad
press "Storno"
expect table poh1 doklad zaplkcs
  26100001 0.00

# Listed again, the centre lets the payment through.
given cisstred stred=10 nazev=Dílna
press "Zaplacení faktury v hotovosti"
press "OK"
expect table poklad doklad stred kcs
  P2600001 10 1210.00
