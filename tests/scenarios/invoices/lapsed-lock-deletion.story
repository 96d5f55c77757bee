# On the server, an archived invoice's deletion whose question stayed open while the server restarted does not delete
# what another workstation saved meanwhile: the deletion is refused with a message that says so and the invoice stays
# as the other workstation saved it.
needs postgres
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include invoice.steps
change poh1 doklad=26100001 set stara=ano archiv=ano starde=ano
menu "Pohledávky" "Archiv" "Vydané faktury"
find 26100001

workstation 2
menu "Pohledávky" "Archiv" "Vydané faktury"
find 26100001

workstation 1
press "Vymazání faktury"

workstation 2
server restart
press "Oprava faktury"
page "Faktura"
type "Předmět" "Dva"
press "Uložení zápisu"
expect table poh1 doklad predmet
  26100001 Dva

workstation 1
answer "vymazat" Ano
expect message "jiná pracovní stanice"
expect table poh1 doklad predmet
  26100001 Dva
# Shown again as it is stored now, it may be deleted once more.
page "Faktura"
expect "Předmět" "Dva"
press "Vymazání faktury"
answer "vymazat" Ano
expect table poh1 doklad
