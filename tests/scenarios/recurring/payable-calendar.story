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
