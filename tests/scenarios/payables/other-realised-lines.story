# In tax records the posting page of a document of an open period hides the expected lines that payments have realised
# in full, and one of a closed period shows them all; a hand correction saved meanwhile keeps the hidden lines.
company tax-records
include other-debts.steps

open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" V
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 7001
expect "Částka" "2 000,00"
press "Uložení zápisu"
expect table uct9r pv kcs real_kcs
  P 1000.00    0.00
  V 2000.00 2000.00
page "OST.ZAV."
press "Zavření evidence"

open Zav2
page "Zaúčtování"
expect list "Kč"
expect "Čeká na realizaci" "0,00"
screenshot other-payable-realised-hidden
press "Zavření evidence"

change zav2 ico=45274649 set starde=ano
open Zav2
page "Zaúčtování"
expect list "Kč" "Realizováno"
  "2 000,00" "2 000,00"
screenshot other-payable-realised-closed-period
press "Zavření evidence"

change zav2 ico=45274649 set starde=ne
open Zav2
page "Zaúčtování"
expect list "Kč"
press "Oprava zápisu"
press "Nový řádek"
type "Sloupec" 3.06.
write "Kč" 50
press "Uložení zápisu"
expect table uct9r pv sloupec kcs real_kcs
  P 2.03. 1000.00    0.00
  V 3.06. 2000.00 1951.22
  V 3.06.   50.00   48.78
expect list "Kč" "Realizováno"
  "2 000,00" "1 951,22"
  "50,00" "48,78"
