# An advance invoice's header: no due date before a customer is chosen, a customer number that the partners lack,
# an emptied customer, and a new day of issue whose VAT rates are other than its rows'.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 prijemce="Sklad Alfa"
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
expect "Splatnost" ""
press "Uložení zápisu"
answer "Není zadán odběratel, chcete pokračovat?" Ano
expect message "Datum splatnosti nemůže být prázdné!"
expect table poh3 doklad

# A number that no partner has stays as typed after a cancelled picker, which does not come back; the save refuses it.
type icoodb 12345678
expect window "Vyhledejte firmu:"
press "Storno"
expect icoodb 12345678
pass icoodb
type "Splatnost" 24.3.2026
press "Uložení zápisu"
expect message "Firma nebyla nalezena v Číselníku organizací!"
expect table poh3 doklad

# The customer's number emptied takes what the customer brought, and leaves the due date.
type icoodb 25063677
expect nazodb "Alfa s.r.o."
expect prijemce "Sklad Alfa"
type icoodb ""
expect nazodb ""
expect prijemce ""
expect "Splatnost" 24.03.2026
type icoodb 25063677

# Rows of 2023 at 15 % and 10 %, and then a day of issue in 2024: the breakdown takes that day's rates, asking
# before a tax gives way, and the save refuses the rows' rates.
type "Vystavena" 15.12.2023
page "Řádky"
press "Nový řádek"
type "Text" "Příručka"
type "DPH" 15
type kcs 1000
press "Nový řádek"
type "Text" "Kniha"
type "DPH" 10
type kcs 1000
expect "K úhradě" "2 250,00"
page "Faktura"
type "Vystavena" 15.1.2024
answer "Přejete si přepočítat částku daně ve snížené sazbě?" Ano
expect message "Na řádku máte nepovolenou sazbu DPH!"
expect page "Řádky"
expect "K úhradě" "1 120,00"
press "Uložení zápisu"
expect message "Na řádku máte nepovolenou sazbu DPH!"
expect page "Řádky"
expect table poh3 doklad
row 1 "DPH"
type "DPH" 12
row 2 "DPH"
type "DPH" 12
press "Uložení zápisu"
expect table poh3 vystavena zaklad5 dan5 zaklad3 kcs
  15.01.2024 2000.00 240.00 0.00 2240.00
