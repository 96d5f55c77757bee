# On the server, a cash receipt's deletion whose question stayed open while the server restarted does not delete what
# another workstation saved meanwhile: the deletion is refused with a message that says so and the receipt stays as
# the other workstation saved it.
needs postgres
menu "Pokladna" "Archiv" "Pokladní deník"
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
type "Č.dokladu" A2025001
type "Druh" PP
type "Účel platby" "Tržba"
type zaklad0 500
press "Uložení zápisu"

workstation 2
menu "Pokladna" "Archiv" "Pokladní deník"
find A2025001

workstation 1
press "Vymazání dokladu"
expect window "Pokladní deník - Archiv"

workstation 2
server restart
press "Oprava dokladu"
page "Doklad"
type "Účel platby" "Dva"
press "Uložení zápisu"
expect table poklad doklad obsah
  A2025001 Dva

workstation 1
answer "vymazat" Ano
expect message "jiná pracovní stanice"
expect table poklad doklad obsah kcs
  A2025001 Dva 500.00
expect table uct2rc md d kcs
  211000 602000 500.00
