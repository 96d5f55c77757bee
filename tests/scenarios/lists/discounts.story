# Surcharges and discounts on a whole document.
given cisico ico=25063677 nazev="Alfa s.r.o."
menu "Číselníky" "Obchod a sklady" "Přirážky a slevy (dokladové)"

# A manual entry is a percentage without conditions.
press "Nový zápis"
expect disabled castka mnod ico termdo
press "Uložení zápisu"
expect message "Kód přirážky/slevy nemůže být prázdný!"
answer "Přirážka/sleva je nulová" Ano
type prirazka R
type proc -100,1
press "Uložení zápisu"
expect message "Nesmyslná procentuální sleva."
type proc -5
press "Uložení zápisu"

press "Nový zápis"
type prirazka A1
type nazev Malá
type proc -2
tick "automatická"
expect termdo "31.12.2026 23:59:59"
type termdo 30.6.2026
type mndo 1000
type "Název odběratele" alf
screenshot discount
press "Uložení zápisu"
expect table cisslev prirazka rucni ico n_co mndo termdo
  R  0 ""       0 9999999999.999 "31.12.2099 23:59:59"
  A1 1 25063677 2 1000           "30.6.2026 23:59:59"

# The ranges of one customer may touch, but not overlap.
press "Kopie zápisu"
type prirazka A2
type mnod 999
type mndo 0
press "Uložení zápisu"
expect message "Množství je upraveno!"
expect message "A1 Malá"
type mnod 1000
type mndo 5000
press "Uložení zápisu"

# An entry that has only just begun can be deleted.
press "Vymazání zápisu"
answer "Opravdu" Ano

# One that is running can only be ended, and then only its note can change.
date 11.3.2026
page "Přehled"
find A1
press "Oprava zápisu"
expect disabled prirazka proc mnod termod "automatická"
type termdo 1.1.2026
expect termdo "11.03.2026 09:30:00"
press "Obnovení původního stavu"
press "Vymazání zápisu"
expect message "Tento záznam nelze vymazat. Byla mu pouze ukončena platnost."
expect table cisslev prirazka=A1 termdo
  "11.3.2026 09:30:00"
press "Oprava zápisu"
expect disabled termdo
expect enabled poznamka
press "Obnovení původního stavu"
press "Zavření číselníku"

# The list can keep to what is valid now; a new entry still shows.
date 12.3.2026
setting lVrkSklvalidpsd ano
open CisSlev
date 13.3.2026
press "Nový zápis"
type prirazka N
type proc 1
press "Uložení zápisu"
page "Přehled"
expect list "Kód"
  N
  R
