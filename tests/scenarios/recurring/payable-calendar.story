# A recurring payable of twelve monthly instalments from 31 January: each date counts from the first one.
given cisico ico=45274649 nazev="Beta a.s." foruhr="Převodní příkaz" dic=CZ45274649 platcedph=ano
open Zav4
press "Nový zápis"
type "Druh" OP
type "Evid.číslo" L001
type "IČO" 45274649
expect "Pronajímatel/věřitel" "Beta a.s."
expect "Forma úhrady" "Převodní příkaz"
type "Variab.symbol" 2026001
expect "Ev. číslo daňového dokladu" 2026001
type "Předmět plateb" "Leasing vozu"
type "1.splátka" 31.1.2026
choose "Perioda" měsíc
type "Poč.splátek" 12
choose "Nárok" 1
type splatka22 1000
expect dan22 "210,00"
expect splatka "1 210,00"
expect splatkauhr "1 210,00"
# A tax typed by hand adds nothing, and stands only until the card is recomputed.
type dan22 211
expect splatka "1 210,00"
pass splatka22
expect dan22 "210,00"
screenshot recurring-card
press "Generování/oprava splátkového kalendáře na zadaný počet splátek"
expect "Počet nových splátek" 12
screenshot recurring-generator
press "OK"
expect message "Splátkový kalendář na zadaný počet splátek byl vygenerován."
page "Kalendář"
expect list "Datum" "Splátka" "K úhradě"
  31.01.2026 "1 210,00" "1 210,00"
  28.02.2026 "1 210,00" "1 210,00"
  31.03.2026 "1 210,00" "1 210,00"
  30.04.2026 "1 210,00" "1 210,00"
  31.05.2026 "1 210,00" "1 210,00"
  30.06.2026 "1 210,00" "1 210,00"
  31.07.2026 "1 210,00" "1 210,00"
  31.08.2026 "1 210,00" "1 210,00"
  30.09.2026 "1 210,00" "1 210,00"
  31.10.2026 "1 210,00" "1 210,00"
  30.11.2026 "1 210,00" "1 210,00"
  31.12.2026 "1 210,00" "1 210,00"
screenshot recurring-calendar
press "Uložení zápisu"
expect table zav4 evidcis variabil ecdd splatka22 dan22 splatka splatkauhr
  L001 2026001 2026001 1000.00 210.00 1210.00 1210.00
expect table zav4k datum splatka
  31.1.2026 1210.00
  28.2.2026 1210.00
  31.3.2026 1210.00
  30.4.2026 1210.00
  31.5.2026 1210.00
  30.6.2026 1210.00
  31.7.2026 1210.00
  31.8.2026 1210.00
  30.9.2026 1210.00
  31.10.2026 1210.00
  30.11.2026 1210.00
  31.12.2026 1210.00

# From May on the instalment is higher: the calendar is corrected from that day, its dates stay.
press "Oprava zápisu"
page "Karta"
type splatka22 1100
expect splatka "1 331,00"
press "Generování/oprava splátkového kalendáře na zadaný počet splátek"
expect "Počet nových splátek" 0
choose "opravit částky splátek od data"
type "Opravit od data" 31.5.2026
expect message "Splátkový kalendář byl opraven."
page "Kalendář"
row 5
expect current "Splátka" "1 331,00"
row 4
expect current "Splátka" "1 210,00"

# The first two instalments enter VAT, one by one; the second try of the same one is refused.
row 1
press "Přenesení do splátek."
answer "Pokud je tato splátka v pořádku" Ano
expect message "Splátka byla přenesena do seznamu."
press "Přenesení do splátek."
answer "Pokud je tato splátka v pořádku" Ano
expect message "Podle data soudím, že tato splátka byla již zapsána do seznamu."
row 2
press "Přenesení do splátek."
answer "Pokud je tato splátka v pořádku" Ano
expect message "Splátka byla přenesena do seznamu."
page "Splátky"
expect list "Datum" "Splátka" "Zapl"
  31.01.2026 "1 210,00" ne
  28.02.2026 "1 210,00" ne
screenshot recurring-instalments
press "Uložení zápisu"
expect table zav4k datum splatka
  31.1.2026 1210.00
  28.2.2026 1210.00
  31.3.2026 1210.00
  30.4.2026 1210.00
  31.5.2026 1331.00
  30.6.2026 1331.00
  31.7.2026 1331.00
  31.8.2026 1331.00
  30.9.2026 1331.00
  31.10.2026 1331.00
  30.11.2026 1331.00
  31.12.2026 1331.00
expect table zav4s datum zaklad22 dan22 splatka zaplaceno
  31.1.2026 1000.00 210.00 1210.00 ne
  28.2.2026 1000.00 210.00 1210.00 ne

# The bank pays part of an instalment, picked by its symbol; the first instalment is ticked.
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" V
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
press "OPA.."
expect window "Vyhledejte variabilní symbol"
expect list "Variab.s." "Evid.číslo" "Splátka" "K úhradě" "Konec"
  2026001 L001 "1 331,00" "1 331,00" ne
screenshot recurring-picker
press "OK"
type "Částka" 1000
press "Uložení zápisu"
expect table zav4 zaplkcs zaplsplat zaplaceno
  1000.00 1 ne
expect table zav4s datum zaplaceno
  31.1.2026 ano
  28.2.2026 ne

# The cash book pays the next one.
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
press "OPA.."
press "OK"
expect "Celkem Kč" "1 331,00"
press "Uložení zápisu"
expect table zav4 zaplkcs zaplsplat
  2331.00 2
expect table zav4p zaplzpusob zapldoklad zaplkcs
  Banka 1 1000.00
  Pokladna P2600001 1331.00

# The payments page lists both, and a payment that a money document wrote is not the card's to change or delete.
page "ZAV-OPAK."
page "Platby"
expect list "Způsob" "Doklad" "Zaplaceno Kč"
  Banka 1 "1 000,00"
  Pokladna P2600001 "1 331,00"
screenshot recurring-payments
press "Oprava zápisu"
row 1 "Způsob"
expect disabled "Způsob" "Doklad" "Zaplaceno Kč"
press "Vymazání řádku"
expect message "Tuto platbu zapsal doklad 1"
press "Obnovení původního stavu"

# Unpaired, the cash document pays nothing any more and its instalment is open again.
page "Pokladní deník"
press "Oprava dokladu"
untick "Spárováno"
press "Uložení zápisu"
expect table zav4 zaplkcs zaplsplat
  1000.00 1
expect table zav4s datum zaplaceno
  31.1.2026 ano
  28.2.2026 ne

# Ended, the card still keeps the payment that the bank wrote: it cannot be deleted while that stands.
page "ZAV-OPAK."
press "Oprava zápisu"
page "Platby"
tick "Ukončeno"
press "Uložení zápisu"
press "Vymazání zápisu"
expect message "Kartu nelze vymazat, protože má platby zapsané z jiných dokladů (Banka 1)."
expect table zav4 evidcis zaplaceno
  L001 ano
