# A year in full books, from the take-over to the summer: the journal holds every document of it, and the accounts
# file the turnovers that the journal gives.
include year.steps

# The advance invoices post nothing; their payments, and the final invoice that deducts the advance, do. A recurring
# payment posts only its payment.
menu "Účetnictví" "Účetní deník"
screenshot year-journal
expect table uct2r md d kcs
  221000 324000  12100.00
  311000 602000  10000.00
  311000 343021   2100.00
  311000 324000 -12100.00
  548000 325000   2000.00
  314000 221000   1210.00
  325000 221000   2000.00
  325000 221000   6050.00
  548000 325000   1210.00
  325000 221000   1210.00
  518000 321000    400.00
  343021 343021   1680.00
  321000 211000    400.00
  311000 602000   1000.00
  311000 343021    210.00
  548000 325000   1210.00
  395000 311000   1210.00
  325000 395000   1210.00
  211100 602000   4900.00
  501000 211000    500.00

# The accounts file: the balances brought from the predecessor, the months' turnovers, and what remains. The bank
# and the cash desk agree with their books.
menu "Účetnictví" "Soubor účtů"


find 221000
expect current "Zůstatek" "11 130,00"
screenshot year-accounts
expect table uct1 ucet=211000 mdpoc d05 d06 zustatek
  2210.00 400.00 500.00 1310.00
expect table uct1 ucet=221000 mdpoc dpoc md03 d04 zustatek
  10000.00 500.00 12100.00 10470.00 11130.00
expect table uct1 ucet=311000 mdpoc dpoc md03 md05 d05 zustatek
  1210.00 1210.00 0.00 1210.00 1210.00 0.00
expect table uct1 ucet=324000 d03 zustatek
  0.00 0.00
expect table uct1 ucet=325000 md04 d04 md05 d05 zustatek
  9260.00 3210.00 1210.00 1210.00 6050.00
expect table uct1 ucet=343021 d03 md05 d05 zustatek
  2100.00 1680.00 1890.00 -2310.00
expect table uct1 ucet=395000 md05 d05 zustatek
  1210.00 1210.00 0.00
expect table uct1 ucet=602000 d03 d05 d06 zustatek
  10000.00 1000.00 4900.00 -15900.00
expect table banucty uct stav
  B 11130.00
expect table pokladny uct stav
  C 1310.00
