# Cash registers: their checks, their balances in crowns and in their own currency, and what documents fix.
given cisstred stred=10 nazev=Dílna censkup=0
menu "Pokladna" "Pokladny"
press "Nový zápis"
expect focus "Označení pokladny"
press "Uložení zápisu"
expect message "Označení pokladny nemůže být prázdné!"
expect message "Název pokladny musí být vyplněn!"
expect message "Není uvedena měna!"
type "Označení pokladny" 1
expect message "Tato pokladna již byla zavedena!"
type "Označení pokladny" E
type "Název pokladny" "Eurová pokladna"
choose "Měna" EUR
expect hidden "Označení pro EET"

# An unknown centre or series opens its register to pick from; a series of receipts only those of cash.
type "Středisko" 99
expect list "Středisko" "Název"
  10 Dílna
press "OK"
expect "Středisko" 10
pick cisradap
expect list "Čís.řada"
  POK
  VAL
row 2
press "OK"
expect cisradap VAL

# Only the settlement of exchange differences is a part of the balance in crowns alone.
type "Počáteční stav v Kč" 2500
type "Počáteční stav" 100
type "Roční zúčt. kurz. rozdílů" 12
expect "Stav pokladny v Kč" "2 512,00"
expect "Stav pokladny" "100,00"
screenshot cash-register-foreign
press "Uložení zápisu"
expect table pokladny uct=E pocstav roczuct stav pocstavc stavc pobocka
  2500 12 2512 100 100 0

# In crowns both sets are one, and there is no settlement.
page "Přehled"
row 1
press "Oprava zápisu"
type "Počáteční stav v Kč" 1000
expect hidden "Stav v měně pokladny"
expect "Stav pokladny v Kč" "1 000,00"
press "Uložení zápisu"
expect table pokladny uct=1 pocstav pocstavc stav stavc
  1000 1000 1000 1000

# A register with documents keeps its code, branch and currency, and cannot be deleted.
given poklad uct=E doklad=V1 pv=P mena=EUR castka=50 kcs=1260 zaplaceno=5.3.2026
given poklad uct=E doklad=V2 pv=V mena=EUR castka=30 kcs=750 zaplaceno=6.3.2026
press "Přepočet stavu jednotlivých pokladen"
answer "Přejete si přepočítat stav jednotlivých pokladen ?" Ano
page "Přehled"
row 2
expect current "Stav" "120,00"
expect current "Stav Kč" "3 022,00"
press "Oprava zápisu"
expect disabled "Označení pokladny" "Měna" "Pobočka"
expect prijemc "50,00"
expect "Výdej v Kč" "750,00"
press "Obnovení původního stavu"
press "Vymazání zápisu"
expect message "V této pokladně se ve zpracovávaném roce vyskytl pohyb. Nelze ji proto vymazat."

# A copy starts without balances, and has to get a code of its own.
press "Kopie zápisu"
expect enabled "Označení pokladny"
expect "Počáteční stav v Kč" "0,00"
press "Uložení zápisu"
expect message "Tato pokladna již byla zavedena!"
type "Označení pokladny" F
press "Uložení zápisu"
expect table pokladny uct=F nazev pocstav prijem stav stavc
  "Eurová pokladna" 0 0 0 0
press "Vymazání zápisu"
answer "Opravdu chcete zápis vymazat?" Ano

# Only an opening balance holds a register without documents, too.
page "Přehled"
row 1
press "Vymazání zápisu"
expect message "Pokladna má nenulový počáteční stav. Nelze ji proto vymazat."
page "Přehled"
screenshot cash-registers
