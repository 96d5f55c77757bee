# A first day in full books: the invoice is paid part in cash and the rest by the bank, and all of it is in the journal
# and in the accounts file.
include day.steps

# The journal has the invoice, the cash receipt and the bank entry.
menu "Účetnictví" "Účetní deník"
expect list "Druh" "Č.dokladu" "Firma" "Částka Kč"
  FV  26100001 "Alfa s.r.o." "13 224,14"
  PFV P2600001 "Alfa s.r.o." "2 000,00"
  BFV 001      "Alfa s.r.o." "11 224,14"
page "Doklad"
expect table uct2r md d kcs
  311000 602000 10000.00
  311000 602000  1003.70
  311000 343021  2100.00
  311000 343012   120.44
  211000 311000  2000.00
  221000 311000 11224.14

# The accounts file shows the customer's account settled.
menu "Účetnictví" "Soubor účtů"
find 311000
expect current "Zůstatek" "0,00"
page "Karta účtu"
expect "Název účtu" "Odběratelé"
expect table uct1 ucet=311000 md03 d03 zustatek
  13224.14 13224.14 0.00
expect table uct1 ucet=211000 md03 zustatek
  2000.00 2000.00
expect table uct1 ucet=221000 md03 zustatek
  11224.14 11224.14
expect table uct1 ucet=602000 d03
  11003.70
expect table uct1 ucet=343012 d03
  120.44
