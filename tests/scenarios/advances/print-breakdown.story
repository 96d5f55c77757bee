# A text advance invoice whose breakdown was changed by hand so that its rows no longer give it is not printed, from
# the print nor from the print with options, which opens no dialog of its own first; the user learns which parts
# differ, and the stored breakdown stays as it is.
change banucty uct=1 set ucet=2000145399/0800 nazev="Česká spořitelna"
include advance.steps
press "Oprava faktury"
page "Rozpis"
type zaklad22 10100
answer "přepočítat částku daně v základní sazbě" Ano
expect dan22 "2 121,00"
press "Uložení zápisu"
expect table poh3 doklad typfa zaklad22 dan22 kcs
  26200001 7 10100.00 2121.00 12221.00
page "Faktura"
press "Tisk"
expect window "Tisk faktury"
expect message "Tutu fakturu nelze vytisknout! Vypočítaný rozpis není shodný s uloženým. Rozdíly jsou v položkách: Zaklad základní, DPH základní."
expect windows
page "Řádky"
press "Další sestavy"
expect window "Tisk faktury"
expect message "Tutu fakturu nelze vytisknout! Vypočítaný rozpis není shodný s uloženým. Rozdíly jsou v položkách: Zaklad základní, DPH základní."
expect windows
expect table poh3 doklad zaklad22 dan22 kcs
  26200001 10100.00 2121.00 12221.00

# A heller of tax is a difference as well, and one difference is told as one.
press "Oprava faktury"
page "Rozpis"
type zaklad22 10000
answer "přepočítat částku daně v základní sazbě" Ano
type dan22 2100,01
press "Uložení zápisu"
press "Další sestavy"
expect window "Tisk faktury"
expect message "Tutu fakturu nelze vytisknout! Vypočítaný rozpis není shodný s uloženým. Rozdíl je v položce DPH základní."
expect windows

# Once the breakdown agrees with the rows again, both prints go on.
press "Oprava faktury"
type dan22 2100
press "Uložení zápisu"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/zaloha"
press "OK"
expect file "$TMP/zaloha.pdf" "Zálohová faktura č. 26200001" "K úhradě 12 100,00 CZK"
press "Další sestavy"
expect window "Zadání tisku zálohové faktury"
press "OK"
choose "PDF"
type "Soubor" "$TMP/zaloha-volby"
press "OK"
expect file "$TMP/zaloha-volby.pdf" "Zálohová faktura č. 26200001" "K úhradě 12 100,00 CZK"

# A price-list advance invoice in euros is compared in crowns as well: its stored crown base at the reduced rate,
# fifty hellers above what its row gives, is the one difference.
change kurzy mena=EUR set mnozstvi=1 devizy=25
given cenik typ=6 oznaceni=KNIHA nazevz="Příručka montéra" mjp=ks dph=12 cenapj=500 mena=EUR cenapjc=20
press "Nová faktura"
choose "jednoduchá ceníková (z Pohledávek)"
choose "Měna" EUR
press "OK"
choose druh FZV
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type "Označení" KNIHA
type "Počet" 10
press "Uložení zápisu"
expect table poh3 doklad typfa mena zaklad5c dan5c zaklad5 dan5
  26200001 7 CZK 0.00 0.00 0.00 0.00
  26200002 8 EUR 200.00 24.00 5000.00 600.00
change poh3 doklad=26200002 set zaklad5=5000.50
open Poh3
page "Rozpis"
expect zaklad5 "5 000,50"
press "Další sestavy"
expect window "Tisk faktury"
expect message "Tutu fakturu nelze vytisknout! Vypočítaný rozpis není shodný s uloženým. Rozdíl je v položce Tuzemský zaklad snížený."
expect windows
press "Oprava faktury"
type zaklad5 5000
press "Uložení zápisu"
press "Tisk"
choose "PDF"
type "Soubor" "$TMP/zaloha-eur"
press "OK"
expect file "$TMP/zaloha-eur.pdf" "Zálohová faktura č. 26200002" "Příručka montéra"

# An advance invoice without rows has only the breakdown typed into it, and nothing to compare it with.
press "Nová faktura"
choose "bez řádků (z Pohledávek)"
choose "Měna" CZK
press "OK"
choose druh FZV
type icoodb 25063677
page "Rozpis"
type zaklad22 500
press "Uložení zápisu"
press "Další sestavy"
expect window "Zadání tisku zálohové faktury"
press "OK"
choose "PDF"
type "Soubor" "$TMP/zaloha-bez"
press "OK"
expect file "$TMP/zaloha-bez.pdf" "Zálohová faktura č. 26200003" "K úhradě 605,00 CZK"
