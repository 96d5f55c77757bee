# A first day in full books: the invoice is paid part in cash and the rest by the bank, and all of it is in the journal
# and in the accounts file.
include day.steps

# The journal has the invoice, the cash receipt and the bank entry.
menu "Účetnictví" "Účetní deník"
expect list "Druh" "Č.dokladu" "Firma" "Částka Kč"
  FV  26100001 "Alfa s.r.o." "12 100,00"
  PFV P2600001 "Alfa s.r.o." "2 100,00"
  BFV 001      "Alfa s.r.o." "10 000,00"
page "Doklad"
expect table uct2r md d kcs
  311000 602000 10000.00
  311000 343021  2100.00
  211000 311000  2100.00
  221000 311000 10000.00

# The accounts file shows the customer's account settled.
menu "Účetnictví" "Soubor účtů"
find 311000
expect current "Zůstatek" "0,00"
page "Karta účtu"
expect "Název účtu" "Odběratelé"
expect table uct1 ucet=311000 md03 d03 zustatek
  12100.00 12100.00 0.00
expect table uct1 ucet=211000 md03 zustatek
  2100.00 2100.00
expect table uct1 ucet=221000 md03 zustatek
  10000.00 10000.00
expect table uct1 ucet=602000 d03
  10000.00
