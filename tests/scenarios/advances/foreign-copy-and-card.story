# A euro advance invoice is paid by card in euros; its copy takes the rate of the new day without a question and
# leaves the rows' discounts behind.
change kurzy mena=EUR set mnozstvi=1 devizy=25
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
card-terminal "Pokladna 1"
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
expect table poh3 doklad castka kcs
  26200001 1210.00 30250.00

press "Zaplacení faktury v hotovosti"
expect window "Platba v hotovosti"
expect "Částka v EUR" "1 210,00"
press "Storno"
right-click "Zaplacení faktury v hotovosti"
expect "Částka" "1 210,00"
expect "Měna" EUR
press "OK"
expect terminal "Pokladna 1" "\"amount\": \"1210.00\"" "\"currency\": \"EUR\""
expect table poh3 platbapt
  ano

change poh3r set sleva=-10
change kurzy mena=EUR set devizy=24
date 11.3.2026
open Poh3
press "Kopie zápisu"
expect "Kurz" "24,000"
press "Uložení zápisu"
expect table poh3 doklad kurz castka kcs
  26200001 25.000 1210.00 30250.00
  26200002 24.000 1210.00 29040.00
expect table poh3r id_hlava=2 sleva
  0.00
