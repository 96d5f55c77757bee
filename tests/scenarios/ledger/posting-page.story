# An invoice's posting is corrected by hand, and the journal leads back to the invoice.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisstred stred=10 nazev=Dílna censkup=0
given uct1 ucet=604000 stred=10
remove uct1 ucet=601000
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type "Odběratel" 25063677
page "Řádky"
press "Nový řádek"
type kcs 1000
press "Uložení zápisu"

page "Zaúčtování"
expect "Zaúčtováno" "1 210,00"
key F2
row 1
type d 601000
type stred 10
expect message "Účet D 601000 nebyl nalezen ani na daném středisku ani samostatně."
type d 604000
screenshot ledger-posting-page
press "Uložení zápisu"
expect table uct1 ucet=604000 stred d03
  "" 0
  10 1000
expect table uct1 ucet=602000 d03
  0

user Fakturant 60 Uct=10
open Uct2
page "Doklad"
jump "Číslo dokladu"
page "Zaúčtování"
press "Vymazání řádku"
expect message "Vaše přístupová práva nepovolují měnit zaúčtování tohoto dokladu!"

user Prodavač 60 Uct=0
open Poh1
expect disabled "Zaúčtování"
