# A recurring receivable that refunds: a negative instalment, which alone may go into a payment order.
given cisico ico=25063677 nazev="Alfa s.r.o." foruhr="Převodní příkaz"
given poh4 evidcis=N001 druh=OV nazev="Nájem kanceláře" ex=D1 foruhr="Převodní příkaz" prvsplatka=1.1.2026 perioda=měsíc pocsplatek=12 splatka22=5000 dan22=1050 splatka=6050 splatkauhr=6050
open Poh4
expect list "Předmět" "1.splátka" "Splátek" "Splátka" "Konec" "Evid.číslo"
  "Nájem kanceláře" 01.01.2026 12 "6 050,00" ne N001
press "Nový zápis"
expect "Evid.číslo" N002
expect "Typ" "D1  Daňový doklad - tuzemské zdanitelné plnění"
press "Uložení zápisu"
expect message "Předmět plateb musí být vyplněn!"
expect message "Druh dokladu nemůže být prázdný!"
expect message "Forma úhrady musí být vyplněna!"
type "Druh" OV
type "IČO" 25063677
expect "Nájemce/dlužník" "Alfa s.r.o."
expect "Forma úhrady" ""
choose "Forma úhrady" "Převodní příkaz"
type "Předmět plateb" "Vratka zálohy"
type "1.splátka" 31.3.2026
choose "Perioda" kvartál
type "Poč.splátek" 2
type splatka22 -1000
expect splatka "-1 210,00"
page "Platby"
expect enabled "Odesláno do příkazu k úhradě"
page "Karta"
press "Generování/oprava splátkového kalendáře na zadaný počet splátek."
press "OK"
expect message "Splátkový kalendář na zadaný počet splátek byl vygenerován."
press "Uložení zápisu"
expect table poh4 evidcis splatka splatkauhr
  N001 6050.00 6050.00
  N002 -1210.00 -1210.00
expect table poh4k datum splatka
  31.3.2026 -1210.00
  30.6.2026 -1210.00
screenshot recurring-receivable

# The card that is no refund does not go into a payment order.
page "Přehled"
row 1
press "Oprava zápisu"
page "Platby"
expect disabled "Odesláno do příkazu k úhradě"
press "Obnovení původního stavu"

# A card is deleted only once its payments have ended.
press "Vymazání zápisu"
expect message "Tyto platby dosud nebyly ukončeny. Kartu nelze zatím vymazat z evidence!"
press "Oprava zápisu"
tick "Ukončeno"
press "Uložení zápisu"
press "Vymazání zápisu"
answer "Opravdu" Ano
expect table poh4 evidcis
  N002

# Below level 60 only cards whose first instalment falls in the working month or later are edited.
given poh4 evidcis=N003 druh=OV nazev="Pronájem parkoviště" ex=D1 foruhr="Převodní příkaz" prvsplatka=1.2.2026
given poh4 evidcis=N004 druh=OV nazev="Pronájem skladu" ex=D1 foruhr="Převodní příkaz" prvsplatka=1.3.2026
user ucetni59 10 Poh4=59
open Poh4
row 2
press "Oprava zápisu"
expect message "Vaše přístupová práva povolují opravovat pouze zápisy aktuálního měsíce."
expect disabled "Uložení zápisu"
row 3
press "Oprava zápisu"
type "Předmět plateb" "Pronájem skladu B"
press "Uložení zápisu"
expect table poh4 evidcis=N004 nazev
  "Pronájem skladu B"
