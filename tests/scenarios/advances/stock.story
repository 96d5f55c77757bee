# An advance invoice from stock cards takes their prices and rates, and issues no goods: the final invoice will.
setting lVrkOdpDleFak ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 censkup=1
given sklkarta sklad=1 typ=1 oznaceni=SROUB nazev="Šroub M8" mjp=ks dph=21 stavpj=1000 cenapj0=4 cenapj1=10 predkd=604000
given sklkarta sklad=1 typ=1 oznaceni=KNIHA nazev="Příručka montéra" mjp=ks dph=12 stavpj=50 cenapj0=120 cenapj1=200 predkd=604000
open Fak3
press "Nová faktura"
choose "dle skladové karty"
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
key Ctrl+R
type "Označení" SROUB
type "Počet" 120
key Ctrl+R
type "Označení" KNIHA
type "Počet" 1
expect "K úhradě" "1 676,00"
screenshot advance-stock-rows
press "Uložení zápisu"
expect table poh3 doklad typfa sklad kcs zaklad22 zaklad5 dodlist
  26200001 1 1 1676.00 1200.00 200.00 ""
expect table poh3r material pocet kcs dan
  SROUB 120.0000 1200.00 21
  KNIHA 1.0000 200.00 12
expect table sklpoh
