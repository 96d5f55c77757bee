# An invoice from a job bills the job's amounts as its last recalculation left them. A stock row issued to the job
# since is not in them: it stays open with its note, and the invoice after the next recalculation bills and marks it.
setting lVrkZakNotDruh ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 dic=CZ25063677
given zak1 zakazka=Z1 popis="Rekonstrukce" ico=25063677 zakaznik="Alfa s.r.o." datum=01.03.2026
given sklkarta oznaceni=CEM nazev=Cement typ=1 dphz=21
given sklkarta oznaceni=MONT nazev=Montáž typ=2 dphz=21
given sklpoh doklad=V26001 pv=V datum=02.03.2026 zakazka=Z1
given sklpohr typ=1 idkarta=1 oznaceni=CEM nazevz=Cement pocetpj=10 cenarad=1000 zakazka=Z1
open Zak1
press "Aktualizace zakázek aktuálního období"
answer "aktuální stav" Ano
# Since the recalculation, assembly is issued to the job on a note of its own.
given sklpoh doklad=V26002 pv=V datum=05.03.2026 zakazka=Z1
given sklpohr typ=2 idkarta=2 oznaceni=MONT nazevz=Montáž pocetpj=3 cenarad=600 zakazka=Z1
open Fak1
press "Nová faktura"
choose "dle zakázky"
press "OK"
press "OK"
page "Řádky"
expect list "Název" "Kč bez DPH"
  Rekonstrukce: 0,00
  "" 0,00
  Materiál "1 000,00"
  "" 0,00
  "Zakázka celkem" 0,00
press "Uložení zápisu"
expect table zak1 zakazka vykony fmaterial fvykony
  Z1 0.00 1000.00 0.00
expect table sklpohr oznaceni pocetpj vyfak faktura
  CEM 10.0000 10.0000 26100001
  MONT 3.0000 0.0000 ""
expect table sklpoh doklad cisfak vyfaktur
  V26001 26100001 ano
  V26002 "" ne

# The job's detail shows the assembly open, and its services short of it.
page "Evidence zakázek"
page "Rozpis - náklady"
page "Výdej - výkony"
expect list Označení Počet Vyfak.
  MONT 3,0000 0,0000
screenshot job-row-left-open
page "Přehled"
press "Aktualizace zakázek aktuálního období"
answer "aktuální stav" Ano
open Fak1
press "Nová faktura"
choose "dle zakázky"
press "OK"
press "OK"
page "Řádky"
expect list "Název" "Kč bez DPH"
  Rekonstrukce: 0,00
  "" 0,00
  Výkony "600,00"
  "" 0,00
  "Zakázka celkem" 0,00
press "Uložení zápisu"
expect table zak1 zakazka vykony fmaterial fvykony
  Z1 600.00 1000.00 600.00
expect table sklpohr oznaceni pocetpj vyfak faktura
  CEM 10.0000 10.0000 26100001
  MONT 3.0000 3.0000 26100002
expect table sklpoh doklad cisfak vyfaktur
  V26001 26100001 ano
  V26002 26100002 ano
