# What the code lists add to the common record road.
given cisinmj kod=NAR nazev="Počet kusů"
setting lVrkNoveSklady ano

# A tariff item is shown with a point that is not stored, and keeps the name of its unit.
open CisSaz
press "Nový zápis"
type jkpov 8471300010
expect jkpov 84713000.10
choose "Daň" 12
choose dmj NAR
press "Uložení zápisu"
expect message "Název položky nemůže být prázdný!"
type nazev "Přenosné počítače"
screenshot tariff
press "Uložení zápisu"
expect table cissaz jkpov dan nazevmj
  8471300010 12 "Počet kusů"
press "Kopie zápisu"
press "Uložení zápisu"
expect message "Položka sazebníku musí být vyplněna!"
press "Obnovení původního stavu"

# One constant symbol may be empty.
open CisKs
press "Nový zápis"
press "Uložení zápisu"
expect message "Tento konstantní symbol byl již do číselníku zapsán!"
press "Obnovení původního stavu"

open CisCsk
expect hidden "Nový zápis" "Vymazání zápisu" "Kopie zápisu"

open CisZbo
press "Nový zápis"
type skuzbo OBALY
screenshot goods-group
page "Přecenění"
type puvcensk2 7
expect message "Cenové skupiny mohou být nabývat hodnot 0-6!"
write puvcensk2 6
choose prec2 X
screenshot repricing
press "Uložení zápisu"
expect table ciszbo skuzbo=OBALY matzbovyr puvcensk2 prec2
  1 6 X

open CisPsc
press "Nový zápis"
type misto Brno
type psc 60200
write uto 5
choose region "Jihomoravský"
type ss 49,19
type vd 16,61
screenshot postal-code
press "Uložení zápisu"
expect table cispsc psc
  "602 00"

# An office has many workplaces, each of them once.
open CisFu
press "Nový zápis"
type finurad "pro Jihomoravský kraj"
type region "Brno I"
type psc 60200
press "Zapsání zprávy a odeslání E-mailu."
expect message "Nezadali jste žádnou E-mailovou adresu!"
type telefax podatelna@example.cz
press "Uložení zápisu"
screenshot tax-office
press "Zapsání zprávy a odeslání E-mailu."
expect mail podatelna@example.cz
press "Kopie zápisu"
press "Uložení zápisu"
expect message "Toto pracoviště je již zapsáno!"
type region "Brno II"
press "Uložení zápisu"
expect table cisfu region psc
  "Brno I"  60200
  "Brno II" 60200

# Cards fix a warehouse's number, and movements its branch.
given sklkarta sklad=1 oznaceni=A
change cisskl sklad=1 set iddavka=7
open CisSkl
press "Oprava zápisu"
expect disabled sklad
expect enabled "Pobočka"
screenshot warehouse
page "Umístění"
press "Nový řádek"
type umisteni A-01
press "Uložení zápisu"
expect table cisskl iddavka
  0
expect table cissklum umisteni
  A-01
given sklpoh sklad=1 doklad=1
page "Karta"
press "Oprava zápisu"
expect disabled "Pobočka"
press "Obnovení původního stavu"

# A currency has one rate for a day.
open Kurzy
find EUR
page "Karta"
press "Nový řádek"
type "Devizy střed#2" 24,5
press "Nový řádek"
press "Uložení zápisu"
expect message "Každý kurz musí mít své vlastní datum!"
type "Platí od" 11.3.2026
screenshot rates
press "Uložení zápisu"
expect table kurzyr datum devizy
  10.3.2026 24.5
  11.3.2026 0

# A price group that came twice, as imported data may, is not saved again until the twin is gone.
given ciscsk censkup=3 nazev=Dvojí
open CisCsk
sort "Název"
find Dvojí
key F2
type "Název" Jiná
key Ctrl+S
expect message "Tato cenová skupina již byla do číselníku zapsána!"
key Esc
answer "Zrušit provedené změny?" Ano
