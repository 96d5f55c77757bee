# The payment dialog of an invoice in crowns writes a receipt of the cash book: it offers the kinds of the cash book
# alone, not those of the foreign-currency cash book, and refuses one of them typed in, storing nothing.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include ../invoices/invoice.steps
press "Zaplacení faktury v hotovosti"
expect window "Platba v hotovosti"
pick "Druh dokladu"
expect list Druh "Čís.řada"
  PFV POK
  POV POK
  PP  POK
  PPP POK
  PZV POK
press "Storno"
write "Druh dokladu" VP
press "OK"
expect message "Druh dokladu nebyl nalezen v Dokladové řadě!"
expect window "Platba v hotovosti"
expect table poklad doklad
expect table poh1 doklad zaplkcs
  26100001 0.00
write "Druh dokladu" PFV
press "OK"
expect table poklad druh kcs sparevid spardoklad
  PFV 1210.00 FAK 26100001
expect table poh1 doklad zaplkcs
  26100001 1210.00
