# A receivable and a payable of one partner are set off against each other by a set-off of each direction; the totals
# and the list print keep the receipts apart from the expenditures, and the set-off prints on its own form.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  1000 0
given zav1 doklad=FP-7 variabil=2026015 druh=FP datum=1.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 kcs=800 castka=800 zaklad0=800 zaklad0c=800
open Zap1
press "Nový zápis"
choose "P/V" P
type "Č.zápočtu" Z-1
press "Uložení zápisu"
expect message "Datum zaplacení nemůže být prázdné!"
expect message "Druh dokladu nemůže být prázdný!"
expect message "IČO nemůže být prázdné!"
type "Započteno" 10.3.2026
# The search button proposes what remains to pay; the user sets off less.
type "Variab.symbol" 26100001
press "FAK.."
press "OK"
expect "Částka Kč" "1 000,00"
type "Částka Kč" 800
press "Uložení zápisu"
press "Nový zápis"
choose "P/V" V
type "Druh" ZV
type "Č.zápočtu" Z-2
type "Variab.symbol" 2026015
press "FAK.."
press "OK"
expect "Částka Kč" "800,00"
type "s dokladem" FP-7
press "Uložení zápisu"
# Neither pays yet: the matching runs pair them. The number of the paid document is typed.
expect table poh1 zaplkcs zaplaceno
  0.00 ne
expect table zav1 zaplkcs zaplaceno
  0 ne
expect table uct2r md d kcs
  395000 311000 800.00
  321000 395000 800.00

page "Přehled"
press "Součty"
expect totals "Příjem" "800,00"
expect totals "Výdej" "800,00"
expect totals "Příjem - výdej" "0,00"
press "OK"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/zápočty"
press "OK"
expect file "$TMP/zápočty.pdf" "Evidence provedených zápočtů" "Příjem Kč Výdej Kč" "Z-1 10.03.2026 P ZP Alfa s.r.o. 26100001 800,00" "Z-2 10.03.2026 V ZV Alfa s.r.o. 2026015 800,00" "Celkem 800,00 800,00"
page "Doklad"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/zápočet"
press "OK"
expect file "$TMP/zápočet.pdf" "Výpis ze zápočtu" "Z-2" "výdej" "Alfa s.r.o." "Spárováno s dokladem FP-7" "Částka Kč 800,00"
