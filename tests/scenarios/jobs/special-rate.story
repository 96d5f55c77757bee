# The cost page names the second rate of material and services as the settings give it when the page is shown, not as
# they were when the window opened.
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
