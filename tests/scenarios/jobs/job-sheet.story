# The job sheet: an employee found by surname fills only what is empty, the state follows the dates and the dates the
# state, and a number that another job has is refused.
setting lVrkZakNotDruh ano
given perzon oscislo=101 prijmeni=Novák jmeno=Jan titul=Ing. podil=50
given zak1 zakazka=Z1 popis="První"
open Zak1
press "Nová zakázka"
expect zakazka Z2
type popis "Druhá"
type "Jméno" Petr
type "Příjmení" Novák
expect "Pracovník" 101
expect "Jméno" Petr
expect "Titul" Ing.
type "Datum zahájení" 01.03.2026
expect "Stav zakázky" Aktuální
choose "Stav zakázky" Ukončená
expect "Datum ukončení" 10.03.2026
choose "Stav zakázky" Aktuální
expect "Datum ukončení" ""
type "Datum ukončení" 09.03.2026
expect "Stav zakázky" Ukončená
screenshot job-sheet-employee
type zakazka Z1
expect message "Tato zakázka již byla zapsána!"
type zakazka Z2
press "Uložení zápisu"
expect table zak1 zakazka oscislo prijmeni jmeno titul podil stav splneno
  Z1 "" "" "" "" 0 "" ""
  Z2 101 Novák Petr Ing. 50 Ukončená 09.03.2026
