# A user kept to some cash registers lists, exports and transfers only those, and adds no other.
given pokladny uct=2 nazev="Provozovna Brno" mena=CZK
given pokladny uct=3 nazev="Sejf" mena=CZK
user Pokladní 100
setting nVrkPokladny 2
setting cVrkPokladny "1,2"
menu "Pokladna" "Pokladny"
expect list "Pokladna" "Název"
  1 "Hlavní pokladna"
  2 "Provozovna Brno"
press "Export dat do Excelu"
choose "zkrácené tvary dokladů"
type "Soubor" "$TMP/pokladny.xls"
press "OK"
expect file "$TMP/pokladny.xlsx" "Hlavní pokladna" "Provozovna Brno"
expect not-in-file "$TMP/pokladny.xlsx" "Sejf"
press "Uložení do souboru"
file $TMP
expect message "Počet uložených záznamů: 2"

press "Nový zápis"
type "Označení pokladny" 4
type "Název pokladny" "Pokladna čtyři"
choose "Měna" CZK
press "Uložení zápisu"
expect message "Do této pokladny nemáte povolen přístup!"
press "Obnovení původního stavu"

# Another branch's register is edited only where the company opens the branches' data to each other.
user správce
setting nVrkPobocka 1
given cispobo pobocka=1 nazev=Brno
open Pokladny
screenshot cash-registers-branches
row 2
press "Oprava zápisu"
expect message "Není povoleno opravovat záznam patřící jiné pobočce."
setting lVrk_nepobocky ano
press "Oprava zápisu"
choose "Pobočka" 1
press "Uložení zápisu"
expect table pokladny uct=2 pobocka
  1

# A number series brings its branch along, while the register has no documents.
given cisrady cisrada=PB skupina=PP nazev="Příjmy Brno" citac=B000 pobocka=0
press "Oprava zápisu"
type cisradap PB
expect "Pobočka" "00  Centrála"
press "Uložení zápisu"

# The identifiers for the registration of sales are the company's, or the register's own where it allows them.
setting lVrkEetEvid ano
setting iVrkEetProv 11
setting cVrkEetPokl K1
change pokladny uct=2 set id_provoz=22 id_pokl=P2
open Pokladny
page "Přehled"
row 2
page "Pokladna"
expect "Provozovna" 11
expect "Pokladní zařízení:" K1
setting lVrkEetCust ano
page "Přehled"
row 2
page "Pokladna"
expect "Provozovna" 22
expect "Pokladní zařízení:" P2
screenshot cash-register-card

# Nor does a reader.
user Čtenář 10
open Pokladny
expect disabled "Přepočet stavu jednotlivých pokladen" "Nový zápis"
