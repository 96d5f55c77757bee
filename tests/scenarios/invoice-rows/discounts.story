# Discounts of a row and of the whole invoice, and prices by the customer's price group.
include customer.steps
include cards.steps
change ciszbo skuzbo=SLUZBY set zamezslevu=ano
given cisslev prirazka=V nazev=Věrnost proc=-5
open Fak1
include stock-invoice.steps
key Ctrl+R
type "Označení" SROUB
type "Počet" 100
expect kcs "1 000,00"

# Another customer has other prices.
page "Faktura"
type icoodb 45274649
page "Řádky"
expect kcs "900,00"
page "Faktura"
type icoodb 25063677
page "Řádky"

type "+/- %" -20
expect "Cena po slevě" "8,0000"
type "Počet" 200
expect kcs "1 600,00"
type kcs 1000
expect "+/- %" "-50,0"
key Ctrl+R
type "Název" "Montáž"
type "Počet" 2

# The service takes no part in the invoice's discount.
choose "Přirážka" V
expect prirazkaab "-50,00"
type prirazkaab -200
expect prirazkapr "-20,00"
type prirazkapr -10
expect "K úhradě" "2 299,00"
screenshot stock-rows
press "Detail řádku"
screenshot stock-row-detail
press "Uložení zápisu"
expect table uct2r md d kcs
  311000 604000  900.00
  311000 602000 1000.00
  311000 343021  399.00

# Without the right to change prices, only the quantity of a card is open.
user Eva 60
setting lVrkSklUprRadCen ne
open Fak1
press "Oprava faktury"
page "Řádky"
expect enabled "Počet"
expect disabled "Cena po slevě" "+/- %" "DPH" "Kč bez DPH"
