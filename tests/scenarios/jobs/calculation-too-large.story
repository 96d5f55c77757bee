# A calculation whose material adds up past what its field holds says so in the words of the field, keeps the typed
# rows, and stores nothing.
date 10.03.2026
given cisico ico=25063677 nazev="Alfa s.r.o." censkup=2
given sklkarta oznaceni=DESKA nazevz=Deska nazev="Deska dubová" typ=1 mjp=ks cenapj0=100 cenapj2=999999999
open Zak2
press "Nová kalkulace"
type doklad K1
type popis "Kuchyňská linka"
type ico 25063677
page "Materiál"
press "Nový řádek"
type "Označení" DESKA
type "Počet" 9000
press "Nový řádek"
type "Označení" DESKA
type "Počet" 9000
expect message "Číslo 17 999 999 982 000,00 se do údaje „Materiál“ nevejde."
page "Kalkulace"
expect message "Číslo 17 999 999 982 000,00 se do údaje „Materiál“ nevejde."
screenshot calculation-too-large-message
press "Uložení zápisu"
expect message "Číslo 17 999 999 982 000,00 se do údaje „Materiál“ nevejde."
expect table zak2 doklad material
screenshot calculation-too-large
