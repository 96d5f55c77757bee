# A large taxed expenditure from a VAT payer asks for the evidence number of its tax document before it is saved.
given cisico ico=25063677 nazev="Alfa s.r.o." dic=CZ25063677 platcedph=ano
change cisdokl druh=X set dan22md=343021
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
choose "P/V/N" V
type "Uskut.zd.pl." 10.03.2026
choose "Typ" D1
choose "Nárok" 1
type "IČO" 25063677
type zaklad22 10000
page "Položky"
row 1
type md 518000
type d 321000
press "Uložení zápisu"
answer "Nemáte vyplněné Evidenční číslo daňového dokladu. Přejete si uložit?" Ne
expect focus "Ev. číslo dokl."
expect table uct5 doklad
type "Ev. číslo dokl." FP-2026-17
press "Uložení zápisu"
expect table uct5 ecdd kcs
  FP-2026-17 12100.00
