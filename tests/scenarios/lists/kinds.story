# Document kinds in full bookkeeping.
given cisrady cisrada=BRN skupina=FV nazev=Brno citac=B0000 pevna=1 pobocka=2
given cispobo pobocka=2 nazev=Brno
given cisdokl druh=BRP skupina=PP nazev="Pokladna Brno" pobocka=2
menu "Číselníky" "Dokladová řada"
screenshot kinds
find FV
page "Účetní kontace"
screenshot kind-accounts
expect disabled "Ostrak - Účetní a daňový průvodce."

# An empty card gets every objection at once.
press "Nový zápis"
press "Uložení zápisu"
expect message "Druh dokladu musí být vyplněn!"
expect message "Skupina dokladů musí být vyplněna!"
expect message "Název dokladové řady nemůže být prázdný!"
expect message "Kód číselné řady musí být uveden!"
expect focus druh
write druh FV
choose skupina FV
type nazev "Faktury Brno"

# An unknown series opens the picker of the group's series. The branch follows the series, and drops it.
type cisrada NIC
expect window "Vyhledejte číselnou řadu:"
expect list "Čís.řada"
  BRN
  DZV
  FV1
  FZV
press OK
expect "Pobočka" "02 Brno"
choose "Pobočka" 0
expect cisrada ""
type cisrada NIC
press Storno

# An unknown account opens the chart, and stays if the user gives up.
type md 311
expect window "Vyhledejte účet:"
press OK
expect md 311000
type dan3md 999999
press Storno
press "Uložení zápisu"
expect message "Tento druh dokladu je již v číselníku zapsán!"
expect message "Zadaná číselná řada neexistuje!"
expect message "Účet D musí být vyplněn!"
expect message "Účet MD pro zaúčtování daně nebyl nalezen v Účtové osnově!"
expect message "Účet D pro zaúčtování daně musí být vyplněn!"
type druh FB
type cisrada BRN
type d 602000
type dan3md ""

# A related kind is sought in the right group and in the kind's branch; the save asks only for the group.
page "Související DD"
expect disabled drdzalhot drdcasv
expect hidden drdzalobj
type drzaphot PFV
expect list "Druh"
  BRP
press OK
type drzapban BV
expect disabled OK
press Storno
screenshot kind-related
press "Uložení zápisu"
expect message "Druh dokladu pro platbu přes banku nebyl nalezen v Dokladové řadě!"
type drzapban BFV
press Storno

# The supply code goes with a VAT type that takes none.
page "Ostatní"
expect hidden narok2 typzmenymd
choose ex2 U1
choose kodpln2 3
screenshot kind-defaults
choose ex2 U6
expect disabled kodpln2
choose ex2 D1
expect disabled kodpln2
press "Uložení zápisu"
expect table cisdokl druh=FB cisrada pobocka typorg md d drzaphot drzapban ex2 kodpln2
  BRN 2 1 311000 602000 BRP BFV D1 ""

press "Tisk"
choose "PDF"
type "Soubor" "$TMP/druh"
press OK
expect file "$TMP/druh.pdf" "Karta druhu dokladu" "Faktury Brno" 311000 602000 "Pokladna Brno"

# A copy turned into a till's kind: what the former group left behind can be cleared.
press "Kopie zápisu"
type druh KB
choose skupina KQ
press "Uložení zápisu"
expect message "Druh dokladu pro platbu má smysl zadávat pouze u faktur!"
expect message "Druh dokladu pro platbu má smysl zadávat pouze u faktur!"
expect message "Nejsou vyplněné související DD:"
expect focus drzaphot
type drzaphot ""
expect disabled drzaphot

# From an empty field the user has to choose, and a kind added there gets the group.
pick drzalhot
expect disabled Storno
key Esc
expect window "Vyhledejte druh dokladu:"
press "Nový zápis"
expect skupina "PP Příjem do pokladny"
expect disabled skupina
press "Obnovení původního stavu"
press OK
expect drzalhot BRP
press "Obnovení původního stavu"
press "Zavření číselníku"

# The register warns of kinds that have lost their series.
change cisrady cisrada=BRN set cisrada=BR2
open CisDokl
expect message "FB"
page "Přehled"
press "Export dat do Excelu"
choose "zkrácené tvary karet"
type "Soubor" "$TMP/druhy"
press OK
expect file "$TMP/druhy.xlsx" "Číselná_řada" "Má_dáti" "Faktury Brno"
