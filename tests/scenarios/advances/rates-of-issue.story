# An advance invoice takes the VAT rates of its day of issue: in its rows, in the totals under them and in its save.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
type "Vystavena" 15.12.2023
page "Řádky"
press "Nový řádek"
type "Text" "Příručka"
type "DPH" 15
type kcs 1000
expect "K úhradě" "1 150,00"
screenshot advance-former-rates
press "Uložení zápisu"
expect table poh3 vystavena zaklad5 dan5
  15.12.2023 1000.00 150.00
