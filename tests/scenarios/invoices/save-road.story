# Two workstations start on one provisional number; a refused or failed save keeps every entry and burns no number.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
expect doklad 26100001
type icoodb 25063677
type "Předmět" "Servis"
page "Řádky"
press "Nový řádek"
type "Text" "Oprava čerpadla"
type kcs 1000

workstation 2
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
expect doklad 26100001
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type kcs 500
press "Uložení zápisu"
expect doklad 26100001

# The first workstation is refused by a check, then by a full disk in the middle of its transaction.
workstation 1
remove cisico ico=25063677
press "Uložení zápisu"
expect message "Firma nebyla nalezena v Číselníku organizací!"
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
fail statement 6
press "Uložení zápisu"
answer "Na disku není místo." Ignorovat
page "Faktura"
expect doklad 26100001
expect "Předmět" "Servis"
expect "Splatnost" 24.03.2026
expect "Odběratel" 25063677
page "Řádky"
expect list "Text" "Kč bez DPH"
  "Oprava čerpadla" "1 000,00"
expect table poh1 doklad kcs
  26100001 605.00
expect table uct2r md d kcs
  311000 602000 500.00
  311000 343021 105.00

# Saved again, it takes the next number after the other workstation's.
press "Uložení zápisu"
expect doklad 26100002
expect table poh1 doklad variabil ecdd predmet kcs
  26100002 26100002 26100002 Servis 1210.00
  26100001 26100001 26100001 ""     605.00
expect table uct2r md d kcs
  311000 602000  500.00
  311000 343021  105.00
  311000 602000 1000.00
  311000 343021  210.00
