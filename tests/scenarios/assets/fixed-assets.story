# A new card of group 2 bought for 500 000 Kč: its depreciation lines lower its residual price.
given cisico ico=25063677 nazev="Alfa s.r.o."
open Maj1
press "Nová karta"
expect invent 1
type invent 0001
type nazev "Obráběcí stroj"
choose trida 22
type icodod 25063677
expect nazdod "Alfa s.r.o."
choose skupina 2
type datpor 1.3.2026
type datuved 10.3.2026
type porizov 500000
expect ucporizov "500 000,00"
expect zustatk "500 000,00"
expect uczustatk "500 000,00"
type ucsazba 20
screenshot asset-card
page Odpisy
press "Nový řádek"
type datum 31.12.2026
type obdobi 12/2026
type odpis 55000
type uctodpis 100000
expect opravky "55 000,00"
screenshot asset-depreciation
press "Uložení zápisu"
expect table maj1 invent porizov ucporizov opravky ucopravky zustatk uczustatk
  0001 500000.00 500000.00 55000.00 100000.00 445000.00 400000.00
press "Oprava karty"
press "Nový řádek"
type datum 31.12.2027
type odpis 111250
type uctodpis 100000
# A save that fails at any of its writes changes nothing and keeps the entries.
press failing "Uložení zápisu"
expect table maj1 invent opravky zustatk uczustatk
  0001 166250.00 333750.00 300000.00

# The next card is numbered after the last one.
press "Nová karta"
expect invent 0002
type nazev "Osobní automobil"
press "Uložení zápisu"
expect table maj1 invent nazev
  0001 "Obráběcí stroj"
  0002 "Osobní automobil"

# A card that has not been disposed of stays.
press "Vymazání karty"
expect message "Tento majetek nebyl dosud vyřazen. Kartu nelze vymazat!"

# A card without a name is not saved, and its number stays free.
press "Nová karta"
type invent 0002
expect message "Toto inventární číslo je již zavedeno!"
write invent 0003
press "Uložení zápisu"
expect message "Název nemůže být prázdný!"
press "Obnovení původního stavu"
