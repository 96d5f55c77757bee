# An invoice whose save would take a sum that the books keep (the customer's credit, an account's turnover) past what
# its field holds is not saved: the user reads which table and field in the program's own words, and the typed invoice
# stays ready to be saved again.
date 10.03.2026
given cisico ico=25063677 nazev="Alfa s.r.o."
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type dan 0
type kcs 999999999999
press "Nový řádek"
type dan 0
type kcs 999999999999
press "Nový řádek"
type dan 0
type kcs 999999999999
press "Nový řádek"
type dan 0
type kcs 999999999999
press "Nový řádek"
type dan 0
type kcs 999999999999
press "Nový řádek"
type dan 0
type kcs 999999999999
press "Nový řádek"
type dan 0
type kcs 999999999999
press "Nový řádek"
type dan 0
type kcs 999999999999
press "Nový řádek"
type dan 0
type kcs 999999999999
expect "K úhradě" "8 999 999 999 991,00"
press "Uložení zápisu"

press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type dan 0
type kcs 999999999999
press "Nový řádek"
type dan 0
type kcs 999999999999
press "Uložení zápisu"
expect message "Číslo je příliš velké, do svého údaje se nevejde. Nic nebylo uloženo.\nTabulka „Číselník organizací“, údaj „Nečerpaný kredit“."
expect table poh1 kcs
  8999999999991.00
expect table uct1 ucet=311000 md03
  8999999999991.00
expect "K úhradě" "1 999 999 999 998,00"
screenshot kept-sum-too-large
