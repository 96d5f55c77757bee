# An issued invoice in euros is paid in cash from its own window through the foreign-currency cash book: a receipt in
# euros at the cash buying rate, its content "Fa" and the invoice's number, paired with the invoice, which it pays in
# full; the euros come into the cash of their currency.
change kurzy mena=EUR set vnakup=24 vprodej=26
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
open Poh1
page "Přehled"
expect enabled "Zaplacení faktury v hotovosti"
press "Zaplacení faktury v hotovosti"
expect window "Platba v hotovosti"
expect "Kurz" "24,000"
expect "Částka v EUR" "100,00"
screenshot foreign-cash-issued-invoice
press "OK"
expect table poklad_z pv mena kurz castka kcs sparevid spardoklad sparovano obsah
  P EUR 24.000 100.00 2400.00 FAK 26100002 ano "Fa 26100002"
expect table poklad doklad
expect table poh1 doklad zaplcastka zaplaceno
  26100002 100.00 ano
expect table poh1p zaplzpusob zaplcastka
  Pokladna 100.00
expect table kurzy mena=EUR prijem
  100


# The button follows the right to the cash book; the payment asks for the right to the foreign-currency cash book,
# which it writes.
user Fakturant 100 Poklad=30
open Poh1
page "Přehled"
expect disabled "Zaplacení faktury v hotovosti"
user Pokladní 100 Poklad_z=30
open Poh1
page "Přehled"
press "Zaplacení faktury v hotovosti"
expect message "Nemáte právo zapisovat do Valutového pokladního deníku."
