# A cash expenditure loads a goods receipt into its item: the receipt's rows become its goods rows, their totals the
# item's amounts, and the save marks the receipt paid by the document with that item's bases. A document that
# carries a receipt pays no invoice besides.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677
given sklpoh doklad=PR0001 pv=P ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=9.3.2026
given sklpohr pv=P typ=1 oznaceni=SROUB nazevz="Šroub M8" mjp=ks pocetpj=100 kcrad=400 dan=21 sklad=1 md=131000 d=321000
given sklpohr pv=P typ=1 oznaceni=KNIHA nazevz="Příručka" mjp=ks pocetpj=1 kcrad=100 dan=12 sklad=1
given sklpoh doklad=PR0002 pv=P ico=25063677 firma="Alfa s.r.o." sklad=1 mena=CZK datum=9.3.2026 dokl_pok=26VP0009 vyfaktur=ano
open Poklad
press "Nový doklad"
choose "Výdajový doklad"
press "OK"
type "Druh" PV
type "Účel platby" "Nákup zboží"
page "Položky"
press "PŘI.."
screenshot goods-receipt-pick
press "OK"
expect "Celkem Kč" "596,00"
press "FAK.."
expect message "Nelze kombinovat úhradu závazků s načtením příjemky!"
screenshot goods-receipt-item
page "Řádky"
expect list "Název" "Množství NJ" "DPH" "MD"
  "Šroub M8" 100,0000 21 ""
  "Příručka" 1,0000 12 ""
page "Doklad"
expect kdo "Alfa s.r.o."
expect dic CZ25063677
press "Uložení zápisu"
expect table poklad doklad ico kcs zaklad22 dan22 zaklad5 dan5
  P2600001 25063677 596.00 400.00 84.00 100.00 12.00
expect table pokladr prijemka kcs
  PR0001 596.00
expect table pokladrr nazev prijemka cenarad
  "Šroub M8" PR0001 400.00
  Příručka PR0001 100.00
expect table sklpoh doklad dokl_pok vyfaktur fakkc
  PR0001 P2600001 ano 500.00
  PR0002 26VP0009 ano 0.00
