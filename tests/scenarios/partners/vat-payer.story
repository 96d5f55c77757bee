# A VAT payer is checked in the register: his reliability and published accounts are stored, and a failed query
# changes nothing.
needs samples
given cisico ico=26168685 nazev="Plátce s.r.o." dic=CZ26168685 censkup=1 ucet=670100-2202295563/6210
given cisicobu ucet=670100-2202295563/6210 hlavni=ano
given cisicobu ucet=19-2000145399/0800
open CisIco
page "Karta"

serve cAdresaPlatciDph nothing
press "Dotaz do registru DIČ"
expect message "Spojení s registrem se nezdařilo."
serve cAdresaPlatciDph text "<html>Service unavailable</html>" 503
press "Dotaz do registru DIČ"
expect message "Chyba:"
serve cAdresaPlatciDph text "nonsense"
press "Dotaz do registru DIČ"
expect message "Chyba:"
expect table cisico reliable dat_test
  0 ""

serve cAdresaPlatciDph file $SAMPLES/vat-payers/status-response.xml
press "Dotaz do registru DIČ"
expect message "Plátce je SPOLEHLIVÝ."
expect table cisico reliable tester
  1 správce
expect table cisicobu ucet zverejnen datzareg
  670100-2202295563/6210 ano 01.04.2013
  19-2000145399/0800     ne  ""
page "Obchod"
expect "Plátce DPH" "spolehlivý"
expect "Čas testu" "10.03.2026 (1 den)"
page "Bankovní účty"
screenshot partner-accounts

# A retyped DIČ, or a retyped account, loses what the register said of it.
press "Oprava zápisu"
row 1 "Účet"
type "Účet" 2202295563/6210
expect "IBAN" CZ1362100000002202295563
press "Uložení zápisu"
expect table cisicobu ucet zverejnen hlavni
  2202295563/6210    ne ano
  19-2000145399/0800 ne ne
expect table cisico ucet iban reliable
  2202295563/6210 CZ1362100000002202295563 1
press "Oprava zápisu"
page "Karta"
type "DIČ" CZ26168686
press "Uložení zápisu"
expect table cisico reliable dat_test
  0 ""

# With the internet forbidden nothing is asked.
setting lVrkInternet ne
open CisIco
page "Karta"
expect disabled "Dotaz do registru DIČ" "Insolvenční rejstřík"
