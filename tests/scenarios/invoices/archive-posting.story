# An invoice of a closed period is posted, when the archive saves it, into the archive's journal, and its deletion
# there takes that posting away and leaves the current journal as it was.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type kcs 500
press "Uložení zápisu"
expect table uct2r md d kcs
  311000 602000 500.00
  311000 343021 105.00
press "Zavření evidence"

given invoice doklad=25100009 variabil=25100009 druh=FV typfa=15 datum=10.12.2025 vystavena=10.12.2025 uskut=10.12.2025 splatnost=24.12.2025 ex=D1 icoodb=25063677 nazodb="Alfa s.r.o." foruhr="Převodní příkaz" uct=1 mena=CZK kurz=1 stara=ano
  kcs dan
  1000 21
menu "Pohledávky" "Archiv" "Vydané faktury"
expect list "Č.faktury"
  25100009
key F2
page "Řádky"
type kcs 2000
press "Uložení zápisu"
expect table uct2rc md d kcs
  311000 602000 2000.00
  311000 343021  420.00
page "Zaúčtování"
expect list "Kč"
  "2 000,00"
  "420,00"
screenshot invoice-archive-posting

page "Přehled"
key Ctrl+D
answer "Opravdu" Ano
expect table uct2c kcs
expect table uct2r md d kcs
  311000 602000 500.00
  311000 343021 105.00
