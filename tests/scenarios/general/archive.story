# The archive takes numbers typed by hand and kinds it may no longer know, and posts what is not marked otherwise.
menu "Účetnictví" "Archiv" "Všeobecné účetní doklady"
expect window "Všeobecné účetní doklady - Archiv"
press "Nový doklad"
expect "Č.dokladu" ""
type "Č.dokladu" A1
type "Druh" ZZ
choose "P/V/N" N
type "Dat.úč.případu" 30.06.2025
page "Položky"
row 1
type zaklad0 400
type md 501000
type d 211000
press "Uložení zápisu"
expect message "Rok účetního případu neodpovídá zpracovávanému roku!"
expect table uct5 doklad druh archiv stara
  A1 ZZ ano ano
expect table uct2c doklad archiv
  A1 ano

press "Nový doklad"
type "Č.dokladu" A2
type "Druh" X
choose "P/V/N" N
type "Dat.úč.případu" 30.06.2025
tick "Neúčtovat"
page "Položky"
row 1
type zaklad0 70
type md 501000
type d 211000
press "Uložení zápisu"
expect message "Rok účetního případu neodpovídá zpracovávanému roku!"
expect table uct5 doklad id_denik=0
  A2
expect table uct2c doklad
  A1

# Deleting an archived document takes its posting with it.
page "Přehled"
row 1 Doklad
press "Vymazání dokladu"
answer "vymazat" Ano
expect table uct5 doklad
  A2
expect table uct2c doklad
