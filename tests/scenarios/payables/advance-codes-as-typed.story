# A received advance invoice keeps an activity and a warehouse that their lists lack, as typed: the pickers open,
# and the save refuses neither. Both bank accounts read "Účet": the supplier's first, then the company's own.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr=Převodem ucet=123456789/0100
menu "Závazky" "Evidence přijatých zálohových faktur"
press "Nová faktura"
type "Druh" FZP
type "Dodavatel" 25063677
expect "Účet" 123456789/0100
expect "Účet#2" 1
type "Vystavena" 8.3.2026
type "Aktivita" XYZ
expect window "Vyhledejte aktivitu:"
press "Storno"
expect "Aktivita" XYZ
type "Sklad" 77
press "Storno"
expect "Sklad" 77
page "Rozpis"
type "Základ základní" 1000
press "Uložení zápisu"
answer "Nemáte vyplněný Variabilní symbol. Přejete si uložit?" Ano
expect table zav3 doklad aktivita sklad uct
  FZ2600001 XYZ 77 1
page "Platby"
expect hidden "KR" "HV"
