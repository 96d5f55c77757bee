# A paid receipt is copied into a new, unpaired one; the cash book is exported and moved to another company.
include invoice.steps
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
press "FAK.."
press "OK"
type "Účel platby" "Úhrada faktury"
press "Uložení zápisu"

date 12.03.2026
press "Kopie dokladu"
expect focus "Variab.symbol"
expect "Č.dokladu" P2600002
expect "Spárováno" ne
expect "Zaplaceno" 12.03.2026
press "Uložení zápisu"
expect table poklad doklad sparovano zaplaceno kcs
  P2600001 ano 10.03.2026 12100.00
  P2600002 ne  12.03.2026 12100.00
expect table poh1p zapldoklad
  P2600001

press "Export dat do Excelu"
choose "zkrácené tvary pokladních dokladů"
type "Soubor" pokladna.xls
press "OK"
expect file "$TMP/pokladna.xlsx" Pokladna Doklad Datum PV Druh Firma Částka_Kč P2600001 P2600002

page "Přehled"
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 2"

# The other company has the invoice, so the first receipt pays it there too.
company
include invoice.steps
open Poklad
press "Přihrání ze souboru"
file $TMP
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poklad doklad sparovano kcs
  P2600001 ano 12100.00
  P2600002 ne  12100.00
expect table poh1 zaplkcs
  12100.00
expect table pokladny uct prijem
  1 24200.00
