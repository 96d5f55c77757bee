# In the archive the number of a cash document is typed, the balance stays, and a document can be deleted.
menu "Pokladna" "Archiv" "Pokladní deník"
expect window "Pokladní deník - Archiv"
press "Nový doklad"
choose "Příjmový doklad"
press "OK"
expect "Č.dokladu" ""
press "Uložení zápisu"
expect message "Číslo dokladu nemůže být prázdné!"
type "Č.dokladu" A2025001
type "Druh" PP
type zaklad0 500
press "Uložení zápisu"
expect table poklad doklad druh archiv stara kcs
  A2025001 PP ano ano 500.00
expect table pokladny uct prijem stav
  1 0.00 0.00
expect table uct2rc md d kcs
  211000 602000 500.00
press "Vymazání dokladu"
answer "vymazat" Ano
expect table poklad doklad
expect table uct2rc md
