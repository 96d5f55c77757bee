# The take-over labels a journal entry by the stock document that it posts: a receipt, an issue or a transfer between
# warehouses. F9 on the entry's number opens the list of that kind of document at it; the stock keeps its documents
# itself, so the list only shows them.
given uct2 druh=PR doklad=PR25001 obdobi=11 datum=12.11.2025 datpripad=12.11.2025 obsah="Příjem řeziva" kcs=1200 zdroj="Příjem do skladu" rucne=ano
given uct2r md=131000 d=321000 kcs=1200
given uct2 druh=VY doklad=VY25001 obdobi=11 datum=14.11.2025 datpripad=14.11.2025 obsah="Výdej na zakázku" kcs=450 zdroj="Výdej ze skladu" rucne=ano
given uct2r md=501000 d=132000 kcs=450
given uct2 druh=PS doklad=PS25001 obdobi=11 datum=20.11.2025 datpripad=20.11.2025 obsah="Převod do prodejny" kcs=300 zdroj="Převod mezi sklady" rucne=ano
given uct2r md=132000 d=132000 kcs=300
given sklpoh pv=P doklad=PR25000 datum=10.11.2025 sklad=001 firma="Gama s.r.o." kcs=800
given sklpoh pv=P doklad=PR25001 datum=12.11.2025 sklad=001 firma="Gama s.r.o." kcs=1200 id_denik=1
given sklpoh pv=P doklad=PR25002 datum=13.11.2025 sklad=001 firma="Gama s.r.o." kcs=600
given sklpoh pv=V doklad=VY25001 datum=14.11.2025 sklad=001 firma="Beta a.s." kcs=450 id_denik=2
given sklpoh pv=V doklad=VY25002 datum=15.11.2025 sklad=001 firma="Beta a.s." kcs=90
given sklpoh pv=R doklad=PS25001 datum=20.11.2025 sklad=001 kcs=300 id_denik=3
given sklpoh pv=R doklad=PS25002 datum=21.11.2025 sklad=001 kcs=100

menu "Účetnictví" "Účetní deník"
page "Přehled"
sort "Č.dokladu"
find PR25001
page "Doklad"
expect "Zdroj" "Příjem do skladu"
jump "Číslo dokladu"
expect window "Příjemky"
expect page "Přehled"
expect current "Doklad" PR25001
expect hidden "Uložení zápisu" "Obnovení původního stavu" "Nový řádek"
screenshot journal-to-stock-receipt

menu "Účetnictví" "Účetní deník"
page "Přehled"
sort "Č.dokladu"
find VY25001
page "Doklad"
jump "Číslo dokladu"
expect window "Dodací listy"
expect current "Doklad" VY25001
expect hidden "Uložení zápisu" "Obnovení původního stavu"

menu "Účetnictví" "Účetní deník"
page "Přehled"
sort "Č.dokladu"
find PS25001
page "Doklad"
jump "Číslo dokladu"
expect window "Převodky"
expect current "Doklad" PS25001
expect hidden "Uložení zápisu" "Obnovení původního stavu"

# A stock document of another direction is a movement all the same: its entry opens the list of such movements.
given uct2 druh=IN doklad=IN25001 obdobi=11 datum=30.11.2025 datpripad=30.11.2025 obsah="Inventurní rozdíl" kcs=60 zdroj="Pohyb na skladě" rucne=ano
given uct2r md=549000 d=132000 kcs=60
given sklpoh pv=I doklad=IN25001 datum=30.11.2025 sklad=001 kcs=60 id_denik=4
menu "Účetnictví" "Účetní deník"
page "Přehled"
sort "Č.dokladu"
find IN25001
page "Doklad"
jump "Číslo dokladu"
expect window "Pohyby na skladě"
expect current "Doklad" IN25001
expect list "Doklad" "P/V"
  IN25001 I
expect hidden "Uložení zápisu" "Obnovení původního stavu" "Nový řádek"
screenshot journal-to-stock-movement
