# The cash book and the general documents pick the advance invoice they pay in its own window, which speaks of
# invoices as the issued invoices' does.
include advance.steps
expect enabled "Nová faktura" "Oprava faktury" "Vymazání faktury" "Zaplacení faktury v hotovosti"
press "Kopie zápisu"
press "Uložení zápisu"
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "ZAL.."
expect window "Vyhledejte variabilní symbol:"
# The symbol, the number, the customer's number and name come first; the list has no notes.
expect hidden "Pozn."
screenshot cash-pick-advance
row 1
press "OK"
expect "s dokladem" 26200001
expect "Celkem Kč" "12 100,00"
press "Uložení zápisu"

menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
press "ZAL.."
expect list "Č.faktury" "Zapl"
  26200001 ano
  26200002 ne
row 2
press "OK"
expect "s dokladem" 26200002
page "Položky"
row 1
type md 325000
type d 324000
press "Uložení zápisu"
expect table poh3 doklad zaplkcs zaplaceno
  26200001 12100.00 ano
  26200002 12100.00 ano
expect table poh3p zaplzpusob zaplkcs
  Pokladna 12100.00
  VÚD 12100.00
