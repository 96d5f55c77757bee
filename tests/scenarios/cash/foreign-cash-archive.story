# In the archive of the foreign-currency cash book the number is typed, no currency's cash moves, and the posting goes
# to the archive journal.
# Receipts in a foreign currency are sales here, which their kind leaves to the company.
change cisdokl druh=VP set d=602000
change kurzy mena=EUR set vnakup=24 vprodej=26
menu "Pokladna" "Archiv" "Valutový pokladní deník"
expect window "Valutový pokladní deník - Archiv"
press "Nový doklad"
choose "Příjmový doklad"
choose "Měna" EUR
press "OK"
expect "Č.dokladu" ""
type "Částka" 100
press "Uložení zápisu"
expect message "Číslo pokladního dokladu musí být vyplněno!"
type "Č.dokladu" A2025001
press "Uložení zápisu"
screenshot foreign-cash-archive
expect table poklad_z doklad archiv stara kcs
  A2025001 ano ano 2400.00
expect table kurzy mena=EUR prijem stav
  0 0
expect table uct2rc md d kcs
  211100 602000 2400.00
