# An advance invoice in euros keeps its amounts in euros and in crowns at the listed rate, and a bank entry in crowns
# pays it in part.
change kurzy mena=EUR set mnozstvi=1 devizy=25
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová zálohová faktura"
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
