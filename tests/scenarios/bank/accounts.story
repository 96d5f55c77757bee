# Bank accounts: their checks, their balances, and what statements fix.
menu "Banka" "Bankovní účty"
press "Nový zápis"
expect focus "Označení účtu"
press "Uložení zápisu"
expect message "Kód účtu nemůže být prázdný!"
expect message "Bankovní spojení musí být vyplněno!"
expect message "Číslo účtu nemůže být prázdné!"
expect message "Není uvedena měna!"
type "Označení účtu" 1
expect message "Tento bankovní účet je již zaveden!"
type "Označení účtu" 2
type "Banka" "Česká spořitelna"
type "Číslo účtu" 19-2000145399/0800
expect "IBAN" "CZ6508000000192000145399"
type "Prefix výpisu" 200014539
choose "Měna" CZK
type "Počáteční stav v Kč" 1000
expect hidden "Stav v měně účtu"
expect "Stav účtu v Kč" "1 000,00"
press "Uložení zápisu"
expect table banucty uct=2 prefix pocstav pocstavzah roczuct stav stavzahr
  2000145 1000 1000 0 1000 1000

# The same number is another account in another currency; two accounts without an IBAN are not the same.
press "Kopie zápisu"
expect "Počáteční stav v Kč" "0,00"
press "Uložení zápisu"
expect message "Tento kód účtu je již zaveden!"
expect message "Tento účet v této měně je již zaveden!"
expect message "Tento IBAN v této měně je již zaveden!"
type "Označení účtu" 3
choose "Měna" EUR
type "IBAN" ""
tick "Devizový účet"
type "Počáteční stav v Kč" 10000
type "Počáteční stav" 400
type "Roční zúčt. kurz. rozdílů" -150
expect "Stav účtu v Kč" "9 850,00"
expect "Stav účtu" "400,00"
screenshot bank-account-card
press "Uložení zápisu"
change banucty uct=1 set ucet=123/0100
page "Přehled"
row 1
press "Oprava zápisu"
expect "IBAN" ""
press "Uložení zápisu"

# A statement fixes the code and the currency of its account, and keeps it from being deleted.
given banka uct=3 doklad=V1 pv=P kcs=2000 castka=80 mena=EUR zaplaceno=5.3.2026
given banka uct=3 doklad=V1 pv=V kcs=500 castka=20 mena=EUR zaplaceno=5.3.2026
press "Přepočet stavu jednotlivých účtů"
answer "Přejete si přepočítat stav jednotlivých bankovních účtů ?" Ano
page "Přehled"
row 3
expect current "Stav" "460,00"
expect current "Stav Kč" "11 350,00"
press "Oprava zápisu"
expect disabled "Označení účtu" "Měna"
expect "Příjem na účet" "80,00"
expect "Výdej v Kč" "500,00"
press "Obnovení původního stavu"
press "Vymazání zápisu"
expect message "Na tomto účtu se ve zpracovávaném roce vyskytl pohyb. Nelze jej zatím vymazat!"

# An opening balance alone does not keep an account from being deleted.
page "Přehled"
row 2
press "Vymazání zápisu"
answer "Opravdu chcete zápis vymazat?" Ano
expect list "Účet"
  1
  3
page "Internetbanking"
press "Oprava zápisu"
type "Identifikační číslo" 1234567890
type "Povolený interval" 001
press "Uložení zápisu"
screenshot bank-account-homebanking
page "Přehled"
screenshot bank-accounts

# The trade edition has no home banking.
setting llParKoltObchod ano
open BanUcty
expect disabled "Internetbanking"
setting llParKoltObchod ne

# A reader recomputes nothing.
user Čtenář 10
open BanUcty
expect disabled "Přepočet stavu jednotlivých účtů" "Oprava zápisu"
