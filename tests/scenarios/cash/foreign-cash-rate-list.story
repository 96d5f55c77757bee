# The rates of the rate list are offered beside the rate; one chosen replaces it only when the user says so.
# Receipts in a foreign currency are sales here, which their kind leaves to the company.
change cisdokl druh=VP set d=602000
given kurzy mena=USD nazev="Americký dolar" mnozstvi=1 vnakup=24.5 vprodej=25.5
given kurzyr datum=1.1.2026 vnakup=24.1 vprodej=25.1
given kurzyr datum=1.3.2026 vnakup=24.5 vprodej=25.5
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" USD
press "OK"
type "Částka" 100
expect "Celkem Kč" "2 450,00"
choose "Kurzy" "01.01.2026  24,100"
answer "Přepsat kurz?" Ne
expect "Kurz" "24,500"
choose "Kurzy" "01.01.2026  24,100"
answer "Přepsat kurz?" Ano
answer "Přejete si přepočítat částku Kč?" Ano
expect "Kurz" "24,100"
expect "Celkem Kč" "2 410,00"
screenshot foreign-cash-rate-list
press "Uložení zápisu"
expect table poklad_z kurz kcs
  24.100 2410.00
