# The instalment generator tells what it is doing while it works: it checks the card first, then generates the
# calendar or corrects it; a card that fails the checks is told so and nothing is generated.
given cisico ico=45274649 nazev="Beta a.s." foruhr="Převodní příkaz" dic=CZ45274649 platcedph=ano
open Zav4
press "Nový zápis"
type "Druh" OP
type "Evid.číslo" L001
type "IČO" 45274649
type "Variab.symbol" 2026001
type "Předmět plateb" "Leasing vozu"
type "Poč.splátek" 3
choose "Nárok" 1
type splatka22 1000
press "Generování/oprava splátkového kalendáře na zadaný počet splátek"
expect message "Datum první splátky musí být vyplněn!"
expect message "Není uvedena perioda!"
expect progress
  "Kontroluji správnost podkladových údajů. Čekejte..."
  not "Generuji splátkový kalendář. Čekejte..."

type "1.splátka" 31.1.2026
choose "Perioda" měsíc
press "Generování/oprava splátkového kalendáře na zadaný počet splátek"
press "OK"
expect message "Splátkový kalendář na zadaný počet splátek byl vygenerován."
expect progress
  "Kontroluji správnost podkladových údajů. Čekejte..."
  "Generuji splátkový kalendář. Čekejte..."

type splatka22 1100
press "Generování/oprava splátkového kalendáře na zadaný počet splátek"
choose "opravit částky splátek od data"
type "Opravit od data" 28.2.2026
expect message "Splátkový kalendář byl opraven."
expect progress
  "Kontroluji správnost podkladových údajů. Čekejte..."
  "Opravuji splátkový kalendář. Čekejte..."
  not "Generuji"
press "Uložení zápisu"
expect table zav4k datum splatka
  31.1.2026 1210.00
  28.2.2026 1331.00
  31.3.2026 1331.00
