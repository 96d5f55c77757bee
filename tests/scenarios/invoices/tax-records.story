# In tax records an invoice goes to the journal of expected entries, and a paid one stays paid when it is recomputed.
company tax-records
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include invoice.steps
expect table uct9 kcs
  1210
expect table uct9r sloupec pv kcs
  2.02. P 1000
  4.01. P  210
expect table uct2r md d kcs

# Paid by hand in full.
press "Oprava faktury"
page "Platby"
press "Nový řádek"
type "Způsob" Pokladna
type "Částka" 1210
tick "Zaplaceno"
press "Uložení zápisu"
expect table poh1 zaplkcs zbyva zaplaceno
  1210 0 ano

# A corrected row recomputes the invoice, which counts its payments still.
press "Oprava faktury"
page "Řádky"
type "Text" "Servis kotle"
type kcs 1000
page "Zaúčtování"
screenshot invoice-tax-records-posting
press "Uložení zápisu"
expect table poh1 zaplkcs zbyva zaplaceno
  1210 0 ano
expect table uct9r sloupec pv kcs
  2.02. P 1000
  4.01. P  210

# Paid in cash, an invoice's posting page shows the lines of the cash journal that paid it, and of its expected
# entries only those not yet realised: here none.
include invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
find 26100002
press "OK"
press "Uložení zápisu"
open Poh1
page "Přehled"
row 2
page "Zaúčtování"
screenshot invoice-tax-records-paid
expect list "Realizováno"
expect "Čeká na realizaci" "0,00"
expect list "Uhrazeno"
  "1 000,00"
  "210,00"
expect table uct9r sloupec kcs real_kcs
  2.02. 1000 0
  4.01.  210 0
  2.02. 1000 1000
  4.01.  210 210
