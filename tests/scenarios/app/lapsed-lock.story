# A workstation whose locks lapsed while the server restarted does not overwrite what another workstation saved
# meanwhile: its save is refused, keeps what was typed, and changes nothing. An invoice, a cash document and a card.
needs postgres
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
given cisstred stred=10 nazev=Dílna

# A card of the cost centres.
open CisStred
key F2
type "Název" Kovárna

server restart
workstation 2
open CisStred
key F2
type "Název" Truhlárna
press "Uložení zápisu"

workstation 1
press "Uložení zápisu"
expect message "Záznam mezitím uložila jiná pracovní stanice, zatímco bylo přerušeno spojení se serverem."
expect "Název" Kovárna
expect table cisstred stred nazev
  10 Truhlárna
key Esc
answer "Zrušit provedené změny?" Ano

# An invoice.
open Poh1
press "Nová faktura"
choose "textová (z Pohledávek)"
press "OK"
type icoodb 25063677
page "Řádky"
press "Nový řádek"
type kcs 1000
press "Uložení zápisu"
expect doklad 26100001
key F2
page "Faktura"
type "Předmět" Jedna

server restart
workstation 2
open Poh1
key F2
type "Předmět" Dva
press "Uložení zápisu"

workstation 1
press "Uložení zápisu"
expect message "Záznam mezitím uložila jiná pracovní stanice, zatímco bylo přerušeno spojení se serverem."
expect "Předmět" Jedna
expect table poh1 doklad predmet
  26100001 Dva
key Esc
answer "Zrušit provedené změny?" Ano
expect "Předmět" Dva

# Corrected again, with its lock held throughout, the invoice saves.
key F2
type "Předmět" Tři
press "Uložení zápisu"
expect table poh1 doklad predmet
  26100001 Tři

# A cash document.
open Poklad
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Druh" PP
type "Účel platby" "Tržba"
type zaklad22 100
press "Uložení zápisu"
key F2
type "Účel platby" "Tržba ráno"

server restart
workstation 2
open Poklad
key F2
type "Účel platby" "Tržba večer"
press "Uložení zápisu"

workstation 1
press "Uložení zápisu"
expect message "Záznam mezitím uložila jiná pracovní stanice, zatímco bylo přerušeno spojení se serverem."
expect "Účel platby" "Tržba ráno"
expect table poklad doklad obsah
  P2600001 "Tržba večer"
key Esc
answer "Zrušit provedené změny?" Ano
