# An advance invoice is paid in part from a bank entry that picks it, and the rest in cash from its own window.
include advance.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
screenshot bank-pick-advance
press "OK"
expect "s dokladem" 26200001
expect "Název firmy" "Alfa s.r.o."
type "Částka" 4000
press "Uložení zápisu"
expect table poh3 doklad zaplkcs zaplaceno
  26200001 4000.00 ne
expect table poh3p zaplzpusob zapldoklad zaplkcs
  Banka 1 4000.00

# The rest is paid in cash from the advance invoice's own toolbar, and the voucher is posted.
page "ZAL.VF"
press "Zaplacení faktury v hotovosti"
expect "Částka" "8 100,00"
press "OK"
expect table poh3 doklad zaplkcs zaplaceno
  26200001 12100.00 ano
expect table poklad obsah kcs spardoklad
  "Zál.Fa 26200001" 8100.00 26200001
expect table uct2r md d kcs
  221000 324000 4000.00
  211000 324000 8100.00

# A payment that a money document wrote can be neither changed nor deleted here, nor the advance invoice itself.
page "Platby"
press "Oprava faktury"
row 1
press "Vymazání řádku"
expect message "Tuto platbu zapsal doklad"
press "Obnovení původního stavu"
press "Vymazání faktury"
expect message "Tato zálohová faktura nebyla zrušena. Nelze ji vymazat z evidence!"
page "Faktura"
press "Oprava faktury"
tick "Zrušena"
press "Uložení zápisu"
press "Vymazání faktury"
expect message "Zálohovou fakturu platí doklad 1 (Bankovní výpisy). Nelze ji vymazat z evidence!"
expect table poh3 doklad zrusena
  26200001 ano
