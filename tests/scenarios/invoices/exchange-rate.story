# A foreign invoice whose rate follows the day of supply asks to take the rate of a newly typed day.
setting lVrkTuzemPlneni ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given kurzy mena=USD nazev=Dolar mnozstvi=1 devizy=22
given kurzyr datum=01.03.2026 devizy=21
given kurzyr datum=05.03.2026 devizy=23
open Poh1
press "Nová faktura"
choose "Měna" USD
expect "Kurz" "23,000"
press "OK"
type icoodb 25063677
type "Uskut.zd.pl." 02.03.2026
answer "Přepsat kurz?" Ano
expect "Kurz" "21,000"
pass "Uskut.zd.pl."
type "Uskut.zd.pl." 03.03.2026
answer "Přepsat kurz?" Ne
expect "Kurz" "21,000"
page "Řádky"
press "Nový řádek"
type "Text" "Konzultace"
type kcs 100
page "Faktura"
expect "K úhradě" "2 541,00"
press "Uložení zápisu"
expect table poh1 mena kurz uskut castka kcs zaklad22 dan22
  USD 21 03.03.2026 121.00 2541.00 2100.00 441.00
expect table uct2r md d kcs
  311000 602000 2100.00
  311000 343021  441.00
