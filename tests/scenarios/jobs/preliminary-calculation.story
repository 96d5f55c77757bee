# A preliminary calculation prices its rows from the cards of the customer's price group, adds the surcharge on
# services and rounds to whole crowns; repricing takes the cards' new prices.
date 10.03.2026
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=2
given sklkarta oznaceni=DESKA nazevz=Deska nazev="Deska dubová" typ=1 mjp=ks cenapj0=100 cenapj2=150.25
given sklkarta oznaceni=MONT nazevz=Montáž nazev="Montáž nábytku" typ=2 mjp=hod cenapj0=300 cenapj2=333.33
open Zak2
press "Nová kalkulace"
expect page "Kalkulace"
type doklad K1
type popis "Kuchyňská linka"
type ico 25063677
expect zakaznik "Alfa s.r.o."
expect censkup 2
type prirazkapr 12.5
page "Materiál"
press "Nový řádek"
type "Označení" DESKA
expect "Název" Deska
expect "Cena/jed." "150,2500"
type "Počet" 3
page "Výkony"
press "Nový řádek"
type "Označení" MONT
type "Počet" 1
page "Kalkulace"
expect material "450,75"
expect vykony "333,33"
expect prirazka "41,67"
expect zaokr "0,25"
expect celkem "826,00"
screenshot calculation
press "Uložení zápisu"
expect table zak2 doklad material vykony prirazka zaokr celkem
  K1 450.75 333.33 41.67 0.25 826.00

change sklkarta oznaceni=DESKA set cenapj2=200
press "Aktualizace kalkulace"
answer "aktuální ceny materiálu a výkonů" Ano
expect table zak2 doklad material vykony prirazka zaokr celkem
  K1 600.00 333.33 41.67 0.00 975.00
expect table zak2m material cena pocet kcs
  DESKA 200.0000 3.0000 600.00
page "Materiál"
screenshot calculation-material

press "Vymazání zápisu"
answer "vymazat" Ano
expect table zak2 doklad

# A row may name what no card bears, and a unit that the list lacks: the pickers cancelled, it keeps them as typed and
# is priced by hand.
press "Nová kalkulace"
type doklad K2
type popis "Vestavěná skříň"
page "Materiál"
press "Nový řádek"
type "Označení" SPOJKA
expect window "Vyhledejte skladovou kartu:"
key Escape
type "Měr.j." sáček
expect window "Vyhledejte:"
key Escape
type "Cena/jed." 12
type "Počet" 10
screenshot calculation-row-without-card
press "Uložení zápisu"
expect table zak2 doklad material celkem
  K2 120.00 120.00
expect table zak2m material mer_jed cena kcs
  SPOJKA sáček 12.0000 120.00
