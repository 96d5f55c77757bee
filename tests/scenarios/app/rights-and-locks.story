# Rights, a record that another workstation holds, and an error inside a save.
given cisstred stred=10 nazev=Dílna censkup=0
open CisStred
key F2
type "Název" Sklad

workstation 2
open CisStred
key F2
expect message "Tento záznam právě někdo mění."

# The failed save changes nothing and keeps the entries; saving again works. The error shows no details of the
# program's own.
workstation 1
fail statement 1
press "Uložení zápisu"
screenshot save-error
answer "Na disku není místo." Ignorovat
expect "Název" Sklad
expect table cisstred nazev
  Dílna
expect table zurnal uzivatel
  správce
fail statement 2
press "Uložení zápisu"
answer "Na disku není místo." Opakovat
expect disabled "Uložení zápisu"

# A record that the database finds held is written again on Yes; No abandons the save and keeps the entries.
key F2
type "Název" Dílna
fail statement 1 busy
press "Uložení zápisu"
answer "Pokusit se o zápis znovu?" Ne
expect "Název" Dílna
expect table cisstred nazev
  Sklad
fail statement 1 busy
press "Uložení zápisu"
answer "Pokusit se o zápis znovu?" Ano
expect disabled "Uložení zápisu"
expect table cisstred nazev
  Dílna

# The edit begins from what is stored now.
workstation 2
key F2
expect "Název" Dílna
key Esc

user čtenář 10 Uct=0
open CisStred
expect disabled "Nový zápis" "Oprava zápisu" "Vymazání zápisu"
open Uct2
expect message "Do této evidence nemáte přístup!"
