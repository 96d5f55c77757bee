# The dates of a cash document: a day of the closed year is pointed out, and a day of supply before 2024 offers the
# rates of its time.
setting dVrkUzaverka 31.12.2025
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type zaklad5 100
expect dan5 "12,00"
type "Zaplaceno" 16.12.2025
expect message "Tento den spadá do minulé účetní závěrky."
expect "Uskut.zd.pl." 16.12.2025
expect "Upl. odpočtu" 16.12.2025
type "Uskut.zd.pl." 15.12.2023
answer "Byly změněny sazby DPH, přejete si přepočítat částky daně?" Ano
expect message "Tento den spadá do minulé účetní závěrky."
expect dan5 "15,00"
expect "Celkem Kč" "115,00"
type "Zaplaceno" 10.03.2026
answer "Byly změněny sazby DPH" Ano
expect dan5 "12,00"
press "Uložení zápisu"
expect table poklad zaplaceno uskut uplat zaklad5 dan5 kcs
  10.03.2026 10.03.2026 10.03.2026 100.00 12.00 112.00
