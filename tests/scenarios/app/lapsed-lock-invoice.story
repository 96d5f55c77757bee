# On the server, an invoice's correction begun before the server restarted does not overwrite what another
# workstation saved meanwhile: its save is refused with a message that says so, the entries stay on screen and
# nothing is stored; the correction then begins again from what is stored.
needs postgres
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include ../invoices/invoice.steps
press "Oprava faktury"
page "Faktura"
type "Předmět" "Jedna"
server restart

workstation 2
open Poh1
page "Přehled"
row 1
press "Oprava faktury"
page "Faktura"
expect doklad 26100001
type "Předmět" "Dva"
press "Uložení zápisu"
expect table poh1 doklad predmet
  26100001 Dva

workstation 1
press "Uložení zápisu"
expect message "jiná pracovní stanice"
expect "Předmět" "Jedna"
expect table poh1 doklad predmet
  26100001 Dva
press "Obnovení původního stavu"
expect "Předmět" "Dva"
press "Oprava faktury"
page "Faktura"
type "Předmět" "Tři"
press "Uložení zápisu"
expect table poh1 doklad predmet
  26100001 Tři
