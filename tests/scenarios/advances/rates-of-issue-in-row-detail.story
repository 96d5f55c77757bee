# The VAT field of an advance invoice's row detail takes the rates of its day of issue, as the rows grid and the save
# do: it accepts the rates of that day, and refuses a rate of today with the list of that day's rates.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
type "Vystavena" 20.12.2023
page "Řádky"
press "Nový řádek"
type "Text" "Příručka"
type kcs 1000
press "Detail řádku"
type "DPH" 15
expect "K úhradě" "1 150,00"
type "DPH" 10
expect "K úhradě" "1 100,00"
screenshot advance-row-detail-former-rate
type "DPH" 12
expect message "Sazby DPH jsou následující:" "21%   základní sazba DPH" "15%    1. snížená sazba DPH" "10%    2. snížená sazba DPH" " os     osvobozeno od DPH" not "12%"
expect focus "DPH"
type "DPH" 15
press "Detail řádku"
press "Uložení zápisu"
expect table poh3 vystavena zaklad5 dan5
  20.12.2023 1000.00 150.00
