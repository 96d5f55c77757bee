# A general document pays an issued invoice found by its symbol; a change of the amount pays it in part.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=260010 variabil=260010 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 splatnost=15.3.2026 predmet=Montáž
  kcs dan
  1000 21
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
type "Variab.symbol" 260010
expect "Název firmy" "Alfa s.r.o."
expect "s dokladem" 260010
expect "Celkem Kč" "1 210,00"
expect "Typ" "OS  Ostatní doklad mimo DPH"
expect "Předmět" "FV 260010 - Montáž"
screenshot general-paying-header
page "Položky"
row 1
type md 325000
type d 311000
press "Uložení zápisu"
expect table poh1 doklad zaplkcs
  260010 1210.00
expect table uct5r variabil sparevid spardoklad sparovano kcs evidjezap
  260010 FAK 260010 ano 1210.00 ano
expect table uct2r md d kcs
  325000 311000 1210.00

press "Oprava dokladu"
page "Doklad"
type zaklad0 1000
expect "Párovací měna a částka" CZK
expect pcastka "1 000,00"
page "Položky"
press "Uložení zápisu"
expect table poh1 doklad zaplkcs
  260010 1000.00
expect table uct2r md d kcs
  325000 311000 1000.00

# The rest is paid by a second document that picks the invoice from its register.
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
press "FAK.."
press "OK"
expect "s dokladem" 260010
expect "Celkem Kč" "210,00"
page "Položky"
row 1
expect poznamka "FV 260010 - Montáž"
type md 325000
type d 311000
press "Uložení zápisu"
expect table poh1 doklad zaplkcs zaplaceno
  260010 1210.00 ano
