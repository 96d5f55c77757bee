# The recalculation of earlier periods fills the x fields; a job that another workstation edits is left as it was and
# the user is told; a user who may change only today's records cannot recalculate an older job.
date 10.03.2026
setting lVrkZakNotDruh ano
given zak1 zakazka=Z1 popis="Stará zakázka" datum=15.12.2025 termin=31.01.2026
given zak1 zakazka=Z2 popis="Nová zakázka" datum=10.03.2026
given sklkarta oznaceni=CEM nazev=Cement typ=1 dphz=21
given sklpoh doklad=V25090 pv=V datum=20.12.2025
given sklpohr typ=1 idkarta=1 oznaceni=CEM pocetpj=2 cenarad=300 zakazka=Z1
given sklpoh doklad=V26001 pv=V datum=02.01.2026
given sklpohr typ=1 idkarta=1 oznaceni=CEM pocetpj=1 cenarad=150 zakazka=Z1
given sklpohr typ=1 idkarta=1 oznaceni=CEM pocetpj=1 cenarad=100 zakazka=Z2
given mzd6 doklad=M-12/2025 datum=31.12.2025 mesic=12 rok=2025 kcs=50
given mzd6r kcs=50 zakazka=Z1
open Zak1
expect list Doklad Předmět Termín
  Z1 "Stará zakázka" 31.01.2026
  Z2 "Nová zakázka" ""
screenshot jobs-overview
press "Aktualizace zakázek min.období"
answer "stav minulého období" Ano
press "Aktualizace zakázek aktuálního období"
answer "aktuální stav" Ano
expect table zak1 zakazka material xmaterial mzd xmzd celkem zus
  Z1 150.00 300.00 0.00 50.00 500.00 500.00
  Z2 100.00 0.00 0.00 0.00 100.00 100.00

# The second workstation edits Z1; the first recalculates every job, and is told which it left as it was, and why.
change sklpohr cenarad=100 set cenarad=120
workstation 2
open Zak1
row 1
press "Oprava zakázky"
workstation 1
press "Aktualizace zakázek aktuálního období"
answer "aktuální stav" Ano
expect shown "Některé záznamy jsou blokovány jiným uživatelem. Přepočet nebyl kompletní" "Uloženo dokladů: 1" "Zakázka Z1: Záznam Zakázka Z1 právě někdo mění."
press "OK"
expect table zak1 zakazka material
  Z1 150.00
  Z2 120.00
row 1
page "Kalkulace - náklady"
press "Načtení materiálu z výdejek."
answer "materiálu na tuto zakázku" Ano
expect shown "Záznam je blokován jiným uživatelem. Přepočet nebyl proveden" "Zakázka Z1"
press "OK"
workstation 2
press "Obnovení původního stavu"

# Both workstations recalculate with their windows open: neither is refused, and each leaves the sources' figures.
change sklpohr cenarad=120 set cenarad=130
page "Přehled"
press "Aktualizace zakázek aktuálního období"
answer "aktuální stav" Ano
workstation 1
press "Aktualizace zakázek aktuálního období"
answer "aktuální stav" Ano
expect table zak1 zakazka material xmaterial
  Z1 150.00 300.00
  Z2 130.00 0.00

# Level 50 may change only today's records.
user Novak 50 Zak=50
open Zak1
row 1
page "Kalkulace - náklady"
press "Načtení materiálu z výdejek."
expect message "Vaše přístupová práva povolují opravovat pouze dnešní zápisy."
page "Přehled"
row 2
page "Kalkulace - náklady"
press "Načtení materiálu z výdejek."
answer "materiálu na tuto zakázku" Ano
expect material "130,00"
screenshot job-costs-recalculated
# On the overview the run passes over the jobs of earlier days.
change sklpohr cenarad=130 set cenarad=140
change sklpohr cenarad=150 set cenarad=160
page "Přehled"
press "Aktualizace zakázek aktuálního období"
answer "aktuální stav" Ano
expect table zak1 zakazka material
  Z1 150.00
  Z2 140.00

# The open jobs shown are completed on one day.
user Admin 99
open Zak1
press "Hromadné splnění zakázek"
expect "Datum splnění" 10.03.2026
type "Datum splnění" 09.03.2026
expect table zak1 zakazka splneno stav
  Z1 09.03.2026 Ukončená
  Z2 09.03.2026 Ukončená
