# Other receivables and payables travel in a package with their payments, and arrive posted anew in another company;
# into the archive they arrive as documents of a closed period.
include other-debts.steps
open Banka
press "Nový zápis"
choose "Účet" 1
choose "P/V" P
type "Č.výpisu" 1
type "Zaplaceno" 10.3.2026
type "Variab.symbol" 26400001
type "Částka" 400
press "Uložení zápisu"
given file $TMP/receivables/obsah.txt
  Pohledávky
given file $TMP/payables/obsah.txt
  Závazky
page "OST.POH."
press "Uložení do souboru"
file $TMP/receivables
expect message "Počet uložených záznamů: 1"
page "OST.ZAV."
press "Uložení do souboru"
file $TMP/payables
expect message "Počet uložených záznamů: 1"

company sqlite
given cisico ico=25063677 nazev="Alfa s.r.o."
setting nVrkPrihrej16 4
open Poh2
press "Přihrání ze souboru"
file $TMP/receivables
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table poh2 doklad kdo kcs zaplkcs archiv
  26400001 "Alfa s.r.o." 1000.00 400.00 ne
expect table poh2p zaplzpusob zaplkcs
  Banka 400.00
expect table uct2r md d kcs
  315000 648000 1000.00

# The creditor is not among this company's partners: the payable comes naming him as it was saved.
menu "Závazky" "Archiv" "Evidence ostatních závazků"
press "Přihrání ze souboru"
file $TMP/payables
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zav2 doklad kcs archiv stara
  OP2600001 2000.00 ano ano
expect list "Doklad"
  OP2600001
