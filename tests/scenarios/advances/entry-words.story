# What an advance invoice says: a refused VAT rate of a row asks for another, and a sale of nothing is not registered.
setting lVrkEetEvid ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh3
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Text" "Záloha"
type "DPH" 15
expect message "Sazby DPH jsou následující"
expect shown "Zadejte znovu..."
expect focus "DPH"
type "DPH" 21
expect shown "Nový zápis"
press "Vymazání řádku"
page "Faktura"
tick "EET"
press "Uložení zápisu"
answer "Položka celkem je nulová, nelze zaškrtnout EET. Chcete pokračovat v ukládání?" Ano
expect table poh3 kcs eet
  0.00 ne
