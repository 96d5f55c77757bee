# Receipts and expenditures of the foreign-currency cash book move the balance of their currency in the currency list.
# Receipts in a foreign currency are sales here, which their kind leaves to the company.
change cisdokl druh=VP set d=602000
given kurzy mena=HUF nazev="Forint" mnozstvi=100 vnakup=6.4 vprodej=6.6
change kurzy mena=EUR set vnakup=24.5 vprodej=25.5 pocstav=100 pocstavkc=2500 stav=100 stavkc=2500
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
expect "Kurz" "24,500"
screenshot foreign-cash-new
press "OK"
type "Částka" 200
expect "Celkem Kč" "4 900,00"
expect shown "Stav měny EUR:  300,00 EUR"
type "Účel platby" "Tržba"
press "Uložení zápisu"
expect table kurzy mena=EUR prijem vydej stav prijemkc stavkc
  200 0 300 4900 7400
screenshot foreign-cash-receipt

# An expenditure takes the selling rate.
press "Nový doklad"
choose "Výdajový doklad"
choose "Měna" EUR
expect "Kurz" "25,500"
press "OK"
type "Částka" 50
press "Uložení zápisu"
expect table kurzy mena=EUR prijem vydej stav vydejkc stavkc
  200 50 250 1275 6125

# A currency quoted per hundred.
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" HUF
press "OK"
type "Částka" 10000
expect "Celkem Kč" "640,00"
press "Uložení zápisu"
expect table kurzy mena=HUF prijem stav prijemkc stavkc
  10000 10000 640 640
# Each is posted as one amount in crowns.
expect table uct2r md d kcs
  211100 602000 4900.00
  501000 211100 1275.00
  211100 602000  640.00
page "Zaúčtování"
screenshot foreign-cash-journal
page "Doklad"

# A refused save leaves the balance alone.
press "Nový doklad"
choose "Výdajový doklad"
choose "Měna" EUR
press "OK"
type "Částka" 70
type "Kurz" 0
expect message "Není uveden kurz!"
press "Uložení zápisu"
expect message "Není uveden kurz!"
press "Obnovení původního stavu"
expect table kurzy mena=EUR vydej stav
  50 250

# The recomputation finds the balances as they were kept.
open Kurzy_1
expect table kurzy mena=EUR prijem vydej stav stavkc
  200 50 250 6125

# An expenditure beyond the cash of its currency is saved; the recomputation reports the currency in the red.
press "Nový doklad"
choose "Výdajový doklad"
choose "Měna" HUF
press "OK"
type "Částka" 15000
press "Uložení zápisu"
expect table kurzy mena=HUF stav
  -5000
menu "Pokladna" "Přepočet stavu valut"
expect shown "Stav měny HUF se dostal do mínusu."
press "OK"

# Two workstations saving into one currency at once keep both.
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Částka" 10
workstation 2
open Poklad_z
press "Nový doklad"
choose "Výdajový doklad"
choose "Měna" EUR
press "OK"
type "Částka" 30
press "Uložení zápisu"
workstation 1
press "Uložení zápisu"
expect table kurzy mena=EUR prijem vydej stav
  210 80 230
page "Přehled"
screenshot foreign-cash-overview
