# The payment dialog of an invoice in cash: what it refuses itself, what the cash book's checks refuse for it, in
# which order, with which title and where the focus goes.
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include ../invoices/invoice.steps
press "Zaplacení faktury v hotovosti"
expect window "Platba v hotovosti"
screenshot cash-dialog
type "Datum platby" ""
type "Částka" 0
press "OK"
screenshot cash-zero
expect window "Platba v hotovosti"
expect message "Částka platby nemůže být nulová!"
expect focus "Částka"
type "Částka" 2000
press "OK"
screenshot cash-more
answer "Částka je vyšší, než zbývá zaplatit. Chcete pokračovat?" Ano
screenshot cash-nodate
expect window "Pokladní deník"
expect message "Datum zaplacení nemůže být prázdné!"
expect focus "Datum platby"
type "Datum platby" 10.3.2026
type "Částka" 1210
write "Druh dokladu" VP
pass "Druh dokladu"
expect "Druh dokladu" VP
press "OK"
screenshot cash-vp
expect message "V zaúčtování dokladu V2600001 chybí účet. Doplňte jej."
# A kind of the foreign cash book is offered to the home one and taken: the receipt is stored, its posting lacks an account.
expect table poklad doklad druh kcs
  V2600001 VP 1210.00
expect table poh1 doklad zaplkcs
  26100001 1210.00
