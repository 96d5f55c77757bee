# The record road, shown on the cost centres.
menu "Číselníky" "Seznam středisek"
expect disabled "Oprava zápisu" "Uložení zápisu"

# A record is added from the keyboard alone.
key Ctrl+N
expect focus "Středisko"
key Return
expect message "Číslo střediska nemůže být prázdné!"
keys 10
key Return
keys "Čerpací stanice"
key Ctrl+S
expect table cisstred stred nazev censkup
  10 "Čerpací stanice" 0
expect disabled "Název"

# A key in use is refused when it is typed, and on saving a copy.
press "Nový zápis"
type "Středisko" 10
expect message "Toto středisko již bylo do číselníku zapsáno!"
expect focus "Středisko"
type "Středisko" 05
type "Název" Hala
choose "Cenová skupina" 2
screenshot code-list-card
press "Uložení zápisu"
press "Kopie zápisu"
press "Uložení zápisu"
expect message "Toto středisko již bylo do číselníku zapsáno!"
type "Středisko" 12
type "Název" Chata
press "Uložení zápisu"

# Esc asks, and drops the edit.
key F2
type "Název" Omyl
key Esc
answer "Zrušit provedené změny?" Ano
expect "Název" Chata

# The list sorts in Czech, finds as one types, and takes a selection.
page "Přehled"
sort "Název"
expect list "Středisko" "Název"
  10 "Čerpací stanice"
  05 Hala
  12 Chata
find ha
expect current "Název" Hala
screenshot code-list
press "Výběr zápisů"
choose "Údaj 1" "Název"
choose "Podmínka 1" obsahuje
type "Hodnota 1" HA
screenshot selection
press OK
expect list "Název"
  Hala
  Chata
expect shown "Výběr: Název obsahuje „HA“"

press "Vymazání zápisu"
answer "Opravdu chcete zápis vymazat?" Ano
expect list "Název"
  Chata
press "Informace o zápisu"
expect window "Informace o zápisu"
press OK

# Closing over an unsaved edit asks.
key F2
write "Název" Chalupa
press "Zavření číselníku"
answer "Uložit provedené změny?" Ano
expect window ""
expect table cisstred stred nazev
  10 "Čerpací stanice"
  12 Chalupa
