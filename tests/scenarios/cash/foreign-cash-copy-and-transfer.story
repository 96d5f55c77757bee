# A foreign-currency receipt is copied into a new one without a rate, and the cash book moves to another company.
# Receipts in a foreign currency are sales here, which their kind leaves to the company.
change cisdokl druh=VP set d=602000
change kurzy mena=EUR set vnakup=24 vprodej=26
open Poklad_z
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
type "Částka" 100
press "Uložení zápisu"

date 12.03.2026
press "Kopie dokladu"
expect focus "Variab.symbol"
expect "Zaplaceno" 12.03.2026
expect "Kurz" "0,000"
press "Uložení zápisu"
expect message "Není uveden kurz!"
type "Kurz" 25
answer "Přejete si přepočítat částku Kč?" Ano
press "Uložení zápisu"
expect table poklad_z doklad kurz kcs zaplaceno
  V2600001 24.000 2400.00 10.03.2026
  V2600002 25.000 2500.00 12.03.2026
expect table kurzy mena=EUR prijem stav prijemkc
  200 200 4900

page "Přehled"
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 2"

company
open Poklad_z
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poklad_z doklad kcs
  V2600001 2400.00
  V2600002 2500.00
expect table kurzy mena=EUR prijem stav prijemkc
  200 200 4900
expect table uct2r md d kcs
  211100 602000 2400.00
  211100 602000 2500.00
