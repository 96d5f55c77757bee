# A customer's credit limit is watched on entry and at the save, and each invoice draws on it.
setting lVrkObjUpoKred ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 lkredity=ano kredityp=1000
open Fak1
press "Nová faktura"
choose "textová faktura"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type kcs 1000
press "Uložení zápisu"
answer "Odběratel překročil svůj kredit, chcete pokračovat?" Ne
expect "Kč bez DPH" "1 000,00"
press "Uložení zápisu"
answer "Odběratel překročil svůj kredit, chcete pokračovat?" Ano
expect table cisico ico=25063677 kredityp
  -210.00

# The next invoice warns at once, and with the stricter setting the save is refused.
setting lVrkObjUlozKred ano
press "Nová faktura"
press "OK"
type icoodb 25063677
expect message "Odběratel překročil svůj kredit!"
page "Řádky"
press "Nový řádek"
type kcs 100
press "Uložení zápisu"
expect message "Odběratel překročil svůj kredit!"
expect table poh1 doklad kcs
  26100001 1210.00
