# A cash purchase on which the buyer owes the VAT gets its self-assessment record, taxed and posted.
given cisico ico=45274649 nazev="Beta a.s." dic=SK2020123456
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "IČO" 45274649
tick "Samovyměření"
expect disabled "Typ" "Nárok"
type zaklad22 1000
expect dan22 "0,00"
press "Uložení zápisu"
expect table poklad dph ex narok kcs dph_odna
  ano "" 0 1000.00 ""
press "Samovyměření DPH"
expect "Druh dokladu" SAM
expect "Základ 21 %" "1 000,00"
screenshot cash-self-assessment
press "OK"
expect message "Doklad č. SD2600001 byl vytvořen."
expect table dph_odna doklad druh puvevid puvdoklad zaklad2 dan2 castka castka_dan ico
  SD2600001 SAM POK P2600001 1000.00 210.00 1000.00 210.00 45274649
expect table poklad dph_odna
  SD2600001
expect disabled "Samovyměření DPH"
expect table uct2r md d kcs
  501000 211000 1000.00
  343021 343021  210.00

# In euros the record keeps the bases of the currency, and taxes them in crowns at the document's rate.
change kurzy mena=EUR set devizy=25
given pokladny uct=E nazev="Eurová pokladna" mena=EUR
press "Nový doklad"
choose "Výdajový doklad"
choose "Pokladna" E
press "OK"
type "Druh" VV
tick "Samovyměření"
type zaklad22c 100
press "Uložení zápisu"
answer "není vyplněno DIČ" Ne
type "IČO" 45274649
press "Uložení zápisu"
press "Samovyměření DPH"
expect "Druh dokladu" ""
type "Druh dokladu" SAM
press "OK"
expect message "byl vytvořen."
expect table dph_odna mena=EUR zaklad2c zaklad2 dan2 kurz
  100.00 2500.00 525.00 25

# While another workstation edits the document, its self-assessment waits: nothing is written.
press "Nový doklad"
choose "Výdajový doklad"
choose "Pokladna" 1
press "OK"
type "Druh" PV
type "IČO" 45274649
tick "Samovyměření"
type zaklad22 500
press "Uložení zápisu"
workstation 2
open Poklad
row 2 Doklad
page "Doklad"
expect "Č.dokladu" P2600002
press "Oprava dokladu"
workstation 1
press "Samovyměření DPH"
press "OK"
expect message "P2600002"
expect table dph_odna doklad
  SD2600001
  SD2600002
expect table poklad doklad=P2600002 dph_odna
  ""
workstation 2
press "Obnovení původního stavu"
workstation 1
press "Samovyměření DPH"
press "OK"
expect message "Doklad č. SD2600003 byl vytvořen."
