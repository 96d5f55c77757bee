# Rows pay invoices of their own: a row found by its symbol drops its taxes, a foreign invoice is paid at its rate,
# and what a row no longer pays is withdrawn, even when another row is added after it.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=260021 variabil=260021 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 splatnost=15.3.2026
  kcs dan
  1000 21
given invoice doklad=260022 variabil=260022 icoodb=25063677 nazodb="Alfa s.r.o." datum=1.3.2026 splatnost=15.3.2026 mena=EUR kurz=25 radkycizi=ano
  kcs dan
  100 0
change cisdokl druh=X set dan22md=343021
menu "Účetnictví" "Všeobecné účetní doklady"
press "Nový doklad"
type "Druh" X
type "Uskut.zd.pl." 10.03.2026
choose "Typ" D1
choose "Nárok" X
page "Položky"
row 1
type zaklad22 100
expect dan22 "21,00"
type variabil 260021
expect dan22 "0,00"
expect zaklad22 "0,00"
expect "Částka Kč" "1 210,00"
type md 325000
type d 311000
press "Nový řádek"
type variabil 260022
expect "Pár. měna" EUR
expect "Pár. částka" "100,00"
expect "Částka Kč" "2 500,00"
type md 325000
type d 311000
press "Uložení zápisu"
expect table uct5 variabil sparovano kcs
  SOUHRN ano 3710.00
expect table poh1 doklad zaplkcs
  260021 1210.00
  260022 2500.00

# The first row is deleted, then a new row is added: the first invoice is no longer paid.
press "Oprava dokladu"
page "Položky"
row 1
press "Vymazání řádku"
press "Nový řádek"
type zaklad0 50
type md 518000
type d 325000
press "Uložení zápisu"
expect table poh1 doklad zaplkcs
  260021 0.00
  260022 2500.00
expect table uct2r md d kcs
  325000 311000 2500.00
  518000 325000 50.00

# A paired document keeps its direction.
press "Oprava dokladu"
page "Doklad"
choose "P/V/N" V
expect message "P/V nelze změnit. Doklad je již spárován."
expect "P/V/N" "P - Příjem"
