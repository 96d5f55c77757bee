# An advance invoice is paid by card at a terminal: one that does not answer leaves it unpaid, one whose answer cannot
# be read leaves the payment unknown, one that pays marks it.
include advance.steps
given cispterm nazev="Tichý" typ=GPE
card-terminal "Pokladna 1"
card-terminal "Zadní pult" silent
card-terminal "Vadný" streaming
setting nVrkPtermCekani 1

right-click "Zaplacení faktury v hotovosti"
expect "Částka" "12 100,00"
choose "Terminál" "Zadní pult"
screenshot card-terminal-dialog
press "OK"
expect message "Platební terminál neodpověděl včas. Faktura zůstává nezaplacená."
expect terminal "Zadní pult" "12100.00"

# An answer that cannot be read may come after the customer paid: the user checks the terminal.
right-click "Zaplacení faktury v hotovosti"
choose "Terminál" "Vadný"
press "OK"
expect message "stav platby proto není znám"
expect table poh3 platbapt zaplkcs
  ne 0.00

right-click "Zaplacení faktury v hotovosti"
choose "Terminál" "Tichý"
press "OK"
expect message "Terminál GPE není zatím implementován."
expect table poh3 platbapt zaplkcs
  ne 0.00

right-click "Zaplacení faktury v hotovosti"
choose "Terminál" "Pokladna 1"
press "OK"
expect terminal "Pokladna 1" "\"operation\": \"S\"" "\"amount\": \"12100.00\"" "\"currency\": \"CZK\""
expect table poh3 platbapt zaplkcs
  ano 0.00
page "Platby"
expect "Placeno platebním terminálem" ano
screenshot card-terminal-paid
right-click "Zaplacení faktury v hotovosti"
expect message "Faktura byla již placena platebním terminálem!"

# An overpaid advance invoice gets the overpayment back at the terminal.
press "Kopie zápisu"
press "Uložení zápisu"
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "ZAL.."
row 2
press "OK"
expect "s dokladem" 26200002
type "Částka" 13000
press "Uložení zápisu"
page "ZAL.VF"
right-click "Zaplacení faktury v hotovosti"
expect "Částka" "-900,00"
choose "Terminál" "Pokladna 1"
press "OK"
expect terminal "Pokladna 1" "\"operation\": \"R\"" "\"amount\": \"900.00\""
expect table poh3 doklad platbapt zaplkcs
  26200001 ano 0.00
  26200002 ano 13000.00
