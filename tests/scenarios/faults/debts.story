# An other receivable and a received advance invoice are saved with each statement of their save failing in turn: the
# books and the number series stay as they were and the window keeps the entries, until the save goes through.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr=Převodem kredityp=5000
open Poh2
press "Nový zápis"
type "Druh" OV
type "IČO" 25063677
type kcs 1000
type predmet "Vyúčtování energií"
press failing "Uložení zápisu"
expect table poh2 doklad variabil kcs predmet
  26400001 26400001 1000.00 "Vyúčtování energií"
expect table uct2r md d kcs
  315000 648000 1000.00
expect table cisico ico=25063677 kredityp
  4000.00

# A correction of it, failing in the same way, posts it anew and moves the credit once.
press "Oprava zápisu"
type kcs 1500
press failing "Uložení zápisu"
expect table uct2r md d kcs
  315000 648000 1500.00
expect table cisico ico=25063677 kredityp
  3500.00

menu "Závazky" "Evidence přijatých zálohových faktur"
press "Nová faktura"
type "Druh" FZP
expect "Č.faktury" FZ2600001
type "Dodavatel" 25063677
type "Var.symbol" 2026100
type "Vystavena" 8.3.2026
page "Rozpis"
type "Základ základní" 1000
press failing "Uložení zápisu"
expect table zav3 doklad variabil kcs
  FZ2600001 2026100 1210.00
