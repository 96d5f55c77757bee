# A recurring payable's save tells every fault at once, asks about an empty variable symbol, and pairs the right to
# deduct VAT with the document type.
given cisico ico=45274649 nazev="Beta a.s." foruhr="Převodní příkaz"
given zav4 evidcis=L001 druh=OP nazev="Leasing" ex=D1 narok=1 foruhr="Převodní příkaz" variabil=1 zaplaceno=ano
open Zav4
press "Nový zápis"
expect "Evid.číslo" L002
type "Evid.číslo" L001
expect message "Toto evidenční číslo je již zavedeno!"
type "Evid.číslo" L002
type "Druh" FV
expect list "Druh" "Skupina"
  OP OP
press "Storno"
type "IČO" 11111111
press "Storno"
press "Uložení zápisu"
expect message "Předmět plateb musí být vyplněn!"
expect message "Druh dokladu nebyl nalezen v Dokladové řadě!"
expect message "Forma úhrady musí být vyplněna!"
expect message "Pronajímatel/věřitel nebyl nalezen v Číselníku organizací!"
expect message "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!"

# A kind of received invoices will do, and the partner brings his payment form.
type "Druh" FP
type "IČO" 45274649
expect "Forma úhrady" "Převodní příkaz"
type "Předmět plateb" "Pronájem stroje"
choose "Nárok" 4
press "Uložení zápisu"
expect message "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!"
choose "Nárok" 1
press "Uložení zápisu"
answer "Nemáte vyplněný Variabilní symbol. Přejete si uložit?" Ne
expect focus "Variab.symbol"
press "Uložení zápisu"
answer "Nemáte vyplněný Variabilní symbol. Přejete si uložit?" Ano
expect table zav4 evidcis druh narok
  L001 OP 1
  L002 FP 1

# The generator needs the first date, the period and the number of instalments, and tells what it lacks at once.
press "Nový zápis"
expect "Evid.číslo" L003
press "Generování/oprava splátkového kalendáře na zadaný počet splátek"
expect message "Datum první splátky musí být vyplněn!"
expect message "Není uvedena perioda!"
expect message "Není uveden celkový počet splátek!"
press "Obnovení původního stavu"

# A card with an amount in the second reduced rate, which is no longer kept, is recomputed when it is edited.
given zav4 evidcis=L009 druh=OP nazev="Starý nájem" ex=D1 narok=1 foruhr="Převodní příkaz" variabil=9 splatka3=100 dan3=10 splatka22=100 dan22=21 splatka=231 splatkauhr=231
press "Zavření evidence"
open Zav4
press "Oprava zápisu"
expect message "Doklad byl přepočítán kvůli použití nepovolené sazby DPH!"
page "Karta"
expect splatka "121,00"
press "Uložení zápisu"
expect table zav4 evidcis=L009 splatka3 dan3 splatka
  0.00 0.00 121.00
screenshot recurring-payable-card
