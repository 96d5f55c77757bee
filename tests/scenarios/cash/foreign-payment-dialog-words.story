# The foreign-currency payment dialog (a euro advance invoice): an empty date and no rate, told by the foreign cash
# book's checks.
change kurzy mena=EUR set mnozstvi=1 devizy=25
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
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
