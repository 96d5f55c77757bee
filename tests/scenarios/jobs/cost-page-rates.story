# The cost page of a job names its second column of material and services by the other VAT rate than the one
# that the company's settings call the most frequent for jobs: 12 % beside a most frequent 21 %, and 21 % once it is
# set to 12 % while the job window is open, the next time the page comes up.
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
