# The cost page of a job shows the VAT rate of material and services that the company's settings hold each time the
# page comes up, so a rate changed while the job window is open shows the next time.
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
