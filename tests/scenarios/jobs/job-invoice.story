# An invoice from a job bills what the job has not invoiced, and its save marks that as invoiced; costs and stock
# rows added to the job since are left for the next invoice, which bills and marks only them.
setting lVrkZakNotDruh ano
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14 dic=CZ25063677
given zak1 zakazka=Z1 popis="Rekonstrukce" ico=25063677 zakaznik="Alfa s.r.o." datum=01.03.2026 material=1000 xmaterial=200 vykony=500 prirazkapr=10 prirazka=50 mzd=300 celkem=2050 zus=2050
given sklpoh doklad=V26001 pv=V datum=02.03.2026 zakazka=Z1
given sklpohr typ=1 oznaceni=CEM pocetpj=10 vyfak=4 faktura=F0 cenarad=1000 kcrad=1500 zakazka=Z1
open Fak1
press "Nová faktura"
choose "dle zakázky"
press "OK"
expect window "Vyhledejte zakázku:"
press "OK"
expect "Odběratel" 25063677
expect "Předmět" "Fakturace zakázky"
page "Řádky"
expect list "Název" "Kč bez DPH"
  Rekonstrukce: 0,00
  "" 0,00
  Materiál "1 200,00"
  Výkony "500,00"
  "Přirážka 10,0%" "50,00"
  "Mzdové závěrky" "300,00"
  "" 0,00
  "Zakázka celkem" 0,00
screenshot job-invoice-rows
# Meanwhile sand is issued to the job on a note of its own.
given sklpoh doklad=V26002 pv=V datum=05.03.2026 zakazka=Z1
given sklpohr typ=1 oznaceni=PISEK pocetpj=5 cenarad=300 kcrad=300 zakazka=Z1
# The job takes the sand into its material while the invoice is open.
change zak1 zakazka=Z1 set material=1300 celkem=2350 zus=2350
press "Uložení zápisu"
expect table zak1 zakazka fmaterial fvykony fprirazka fmzd material
  Z1 1200.00 500.00 50.00 300.00 1300.00
expect table sklpohr oznaceni pocetpj vyfak faktura cenarad
  CEM 4.0000 4.0000 F0 400.00
  PISEK 5.0000 0.0000 "" 300.00
  CEM 6.0000 6.0000 26100001 600.00
expect table sklpoh doklad cisfak vyfaktur
  V26001 26100001 ano
  V26002 "" ne

press "Nová faktura"
choose "dle zakázky"
press "OK"
press "OK"
page "Řádky"
expect list "Název" "Kč bez DPH"
  Rekonstrukce: 0,00
  "" 0,00
  Materiál "300,00"
  "" 0,00
  "Zakázka celkem" 0,00
press "Uložení zápisu"
expect table zak1 zakazka fmaterial
  Z1 1500.00
expect table sklpohr oznaceni pocetpj vyfak faktura
  CEM 4.0000 4.0000 F0
  PISEK 5.0000 5.0000 26100002
  CEM 6.0000 6.0000 26100001
expect table sklpoh doklad cisfak vyfaktur
  V26001 26100001 ano
  V26002 26100002 ano

# The trade edition keeps no jobs to invoice, so it does not offer the type.
setting llParKoltObchod ano
restart
open Fak1
press "Nová faktura"
expect hidden "dle zakázky"
expect enabled "dle dodacího listu"
screenshot trade-invoice-types
press "Storno"
