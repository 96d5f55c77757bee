# In tax records a cash expenditure that loads a goods receipt pays the purchase in the cash journal: its goods rows
# go into the column of the document's kind, and their tax into the column of the VAT paid.
company tax-records
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677
given sklpoh doklad=PR0001 pv=P ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=9.3.2026
given sklpohr pv=P typ=1 oznaceni=SROUB nazevz="Šroub M8" mjp=ks pocetpj=100 kcrad=400 dan=21 sklad=1
given sklpohr pv=P typ=1 oznaceni=KNIHA nazevz="Příručka" mjp=ks pocetpj=1 kcrad=100 dan=12 sklad=1
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "Účel platby" "Nákup zboží"
page "Položky"
press "PŘI.."
press "OK"
expect "Celkem Kč" "596,00"
page "Řádky"
expect list "Název" "Sloupec"
  "Šroub M8" ""
  "Příručka" ""
press "Uložení zápisu"
page "Zaúčtování"
screenshot goods-receipt-tax-records
expect table uct8r sloupec kcs
  3.01. 400.00
  3.01. 100.00
  5.01.  84.00
  5.01.  12.00
expect table sklpoh doklad dokl_pok vyfaktur fakkc
  PR0001 P2600001 ano 500.00
