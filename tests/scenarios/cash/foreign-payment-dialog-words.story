# The foreign-currency payment dialog (a euro advance invoice): an empty date and no rate, told by the foreign cash
# book's checks. An issued invoice in euros cannot be paid in cash at all: its button stays disabled.
change kurzy mena=EUR set mnozstvi=1 devizy=25
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
open Poh1
page "Přehled"
find 26100002
expect disabled "Zaplacení faktury v hotovosti"
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
choose "Měna" EUR
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na dodávku"
type kcs 1000
press "Uložení zápisu"
press "Zaplacení faktury v hotovosti"
expect window "Platba v hotovosti"
screenshot foreign-dialog
type "Datum platby" ""
type "Kurz" 0
press "OK"
screenshot foreign-nodate
expect window "Valutový pokladní deník"
expect message "Datum zaplacení nemůže být prázdné!"
expect message "Není uveden kurz!"
expect focus "Datum platby"
expect window "Platba v hotovosti"
expect table poklad_z doklad
press "Storno"
