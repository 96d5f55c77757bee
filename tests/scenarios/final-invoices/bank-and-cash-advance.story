# An advance invoice paid partly by bank and partly in cash, with no tax document: the final invoice deducts both
# payments and charges the whole tax itself, and clears the advance in the journal. A payment carries no rate over:
# its rate is stored as nought and shown as none.
include ../advances/advance.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
press "OK"
type "Částka" 5000
press "Uložení zápisu"
# The cash receipt proposes what is left, and asks before it replaces the kind of the new document.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
page "Položky"
press "ZAL.."
press "OK"
answer "Mám jej přepsat?" Ano
press "Uložení zápisu"
expect table poklad doklad druh kcs
  P2600001 PZV 7100.00
expect table poh3 doklad zaplkcs zaplaceno
  26200001 12100.00 ano
open Poh1
press "Nová faktura"
choose "dle textové zálohové faktury (z Pohledávek)"
press "OK"
press "OK"
press "OK"
page "Zálohy"
expect list "Č.dokladu" "Celkem Kč" "Základ 0." "Měna" "Kurz"
  1 "5 000,00" "5 000,00" CZK ""
  P2600001 "7 100,00" "7 100,00" CZK ""
press "Uložení zápisu"
screenshot final-invoice-payments-deducted
expect table poh1 doklad zakladkcs zalohakcs kcs zaplaceno
  26100001 12100.00 12100.00 0.00 ano
expect table poh1dz bapoza dokladdz kc mena kurz
  B 1 5000.00 CZK 0.000
  P P2600001 7100.00 CZK 0.000
expect table uct2r md d kcs
  221000 324000 5000.00
  211000 324000 7100.00
  311000 602000 10000.00
  311000 343021 2100.00
  311000 324000 -12100.00
