# The working date is the measure of a limited user's rights to correct, so she cannot move it past them: a user who
# may correct only the documents of the working date's month cannot set it back into an earlier month to correct
# them, nor one who may correct only today's documents set it back a day. Within her limit she moves it as before,
# and a user with the right to those records moves it where he wishes.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
date 20.01.2026
open Poh1
include invoice.steps
date 10.02.2026

user Jana 55
open Poh1
page "Přehled"
row 1
press "Oprava faktury"
expect message "Vaše přístupová práva povolují opravovat pouze zápisy aktuálního měsíce."
key F11
keys 20.1.
key Return
expect message
press "Storno"
expect shown "pracovní datum 10.02.2026"
press "Oprava faktury"
expect message "Vaše přístupová práva povolují opravovat pouze zápisy aktuálního měsíce."
# At her level the bank statements and the other registers without a month rule are hers from the working date on,
# so she cannot set it back within the month either; forward she moves it as before.
key F11
keys 2.2.
key Return
expect message "Pracovní datum před dnešním dnem 10.02.2026 smí nastavit jen uživatel"
press "Storno"
expect shown "pracovní datum 10.02.2026"
key F11
keys 12.2.
key Return
expect shown "pracovní datum 12.02.2026"

user Eva 50
key F11
keys 9.2.
key Return
expect message
press "Storno"
expect shown "pracovní datum 10.02.2026"

user Petr 60
key F11
keys 20.1.
key Return
expect shown "pracovní datum 20.01.2026"
open Poh1
page "Přehled"
row 1
press "Oprava faktury"
type "Předmět" "Lednová"
press "Uložení zápisu"
expect table poh1 doklad predmet
  26100001 Lednová
