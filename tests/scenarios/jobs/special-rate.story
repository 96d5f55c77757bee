# A job's cost page names the rate of material and services anew whenever it is shown: a rate changed in the
# company's settings while the job window is open is named the next time the page comes up.
date 10.03.2026
setting lVrkZakNotDruh ano
setting cVrkZakSazDphZak 21
given zak1 zakazka=Z1 popis="Montáž" datum=01.03.2026
open Zak1
row 1
page "Kalkulace - náklady"
expect shown "Materiál 12%" "Výkony 12%"
setting cVrkZakSazDphZak 12
page "Přehled"
page "Kalkulace - náklady"
expect shown "Materiál 21%" "Výkony 21%"
