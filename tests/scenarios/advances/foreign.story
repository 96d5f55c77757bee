# An advance invoice in euros keeps its amounts in euros and in crowns at the listed rate, and a bank entry in crowns
# pays it in part.
change kurzy mena=EUR set mnozstvi=1 devizy=25
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
choose "Měna" EUR
expect "Kurz" "25,000"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha na dodávku"
type kcs 1000
press "Uložení zápisu"
expect table poh3 doklad mena kurz castka kcs zaklad22c dan22c
  26200001 EUR 25.000 1210.00 30250.00 1000.00 210.00
screenshot advance-foreign

# A payment typed in euros takes its crowns at its rate; a changed rate asks before it recomputes them.
press "Oprava faktury"
page "Platby"
press "Nový řádek"
type "Datum" 12.03.2026
type "Způsob" Pokladna
type "Kurz" 25
type "Částka EUR" 500
expect "Zaplaceno Kč" "12 500,00"
type "Kurz" 24
answer "Přejete si přepočítat částku Kč?" Ne
expect "Zaplaceno Kč" "12 500,00"
type "Kurz" 24,5
answer "Přejete si přepočítat částku Kč?" Ano
expect "Zaplaceno Kč" "12 250,00"
screenshot advance-foreign-payment
press "Uložení zápisu"
expect table poh3p zaplkurz zaplcastka zaplkcs
  24.500 500.00 12250.00
expect table poh3 zaplcastka zaplkcs zaplaceno
  500.00 12250.00 ne
