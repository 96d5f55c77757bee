# The asset classes and the depreciation groups, as a new company has them, and their refusals.
open MajSku
expect list Skupina Název Doba
  1   "Rovnoměrné odpisy, skupina 1 (3 roky)"   3
  2   "Rovnoměrné odpisy, skupina 2 (5 let)"    5
  3   "Rovnoměrné odpisy, skupina 3 (10 let)"   10
  4   "Rovnoměrné odpisy, skupina 4 (20 let)"   20
  5   "Rovnoměrné odpisy, skupina 5 (30 let)"   30
  6   "Rovnoměrné odpisy, skupina 6 (50 let)"   50
  H18 "Audiovizuální díla (18 měsíců)" 18
  H36 "Nehmotný majetek (36 měsíců)"             36
  H72 "Nehmotný majetek (72 měsíců)" 72
  K1  "Mimořádné odpisy skupina 1 (12 měsíců)"  12
  K2  "Mimořádné odpisy skupina 2 (24 měsíců)"  24
  Z1  "Zrychlené odpisy, skupina 1 (3 roky)"    3
  Z2  "Zrychlené odpisy, skupina 2 (5 let)"     5
  Z3  "Zrychlené odpisy, skupina 3 (10 let)"    10
  Z4  "Zrychlené odpisy, skupina 4 (20 let)"    20
  Z5  "Zrychlené odpisy, skupina 5 (30 let)"    30
  Z6  "Zrychlené odpisy, skupina 6 (50 let)"    50
screenshot groups

# An extraordinary code writes its fixed values and locks them.
press "Nový zápis"
type skupina K1
expect message "Tato odpisová skupina je již zavedena!"
write skupina K2X
pass skupina
expect nazev "Mimořádné odpisy skupina 2 (24 měsíců)"
expect doba 24
expect sazba1 "60,00"
expect sazba2 "40,00"
expect disabled nazev doba sazba1 zvysproc
screenshot extraordinary-group

# An ordinary one opens them again; the increase is for the accelerated method only.
write skupina ZX
pass skupina
expect enabled nazev sazba1
expect disabled zvysproc
choose zpvypoctu " Zrychlený (§ 32)"
expect enabled zvysproc
type zvysproc 15
type nazev "Zrychlené se zvýšením"
press "Uložení zápisu"
expect table majsku skupina=ZX zpvypoctu zvysproc doba
  2 15 24
press "Oprava zápisu"
choose zpvypoctu " Rovnoměrný (§ 31) dřive lineární"
expect zvysproc 0
expect disabled zvysproc
press "Obnovení původního stavu"

# An imported group with the increase on another method is refused at the save.
given majsku skupina=IMP nazev="Dovezená" zpvypoctu=1 zvysproc=5
open MajSku
page "Přehled"
find IMP
press "Oprava zápisu"
press "Uložení zápisu"
expect message "Zvýšení procenta za 1.rok pro zrychlený odpis může být neprázdné pouze pro zrychlený způsob výpočtu!"
press "Obnovení původního stavu"

# Classes are booked under a general kind.
open MajTri
expect list Třída Název Druh "Má dáti" Dal
  13 Software                              ODP 551000 082000
  14 "Ocenitelná práva"                    ODP 551000 082000
  19 "Ostatní nehmotný majetek"            ODP 551000 082000
  21 Stavby                                ODP 551000 082000
  22 "Hmotné movité věci a jejich soubory" ODP 551000 082000
  25 "Pěstitelské celky trvalých porostů"  ODP 551000 082000
  31 Pozemky                               ODP 551000 082000
  32 "Umělecká díla a sbírky"              ODP 551000 082000
press "Nový zápis"
press "Uložení zápisu"
expect message "Kód třídy musí být vyplněn!"
expect message "Název třídy nemůže být prázdný!"
expect message "Druh dokladu musí být vyplněn!"
expect focus trida
type trida 22
expect message "Tato třída majetku je již zavedena!"
write trida 23
pass trida
type nazev "Dopravní prostředky"
press "Uložení zápisu"
expect message "Druh dokladu musí být vyplněn!"
type odpdr ODP
expect Dal 082000
choose typ " Hmotný"
screenshot asset-class
press "Uložení zápisu"
expect table majtri trida=23 nazev typ odpdr
  "Dopravní prostředky" 2 ODP

# The kind's accounts sort the classes.
given cisdokl druh=ODN skupina=X nazev="Odpisy nehmotného majetku" md=551100 d=072000
given majtri trida=12 nazev="Nehmotné výsledky" typ=1 odpdr=ODN
page "Přehled"
sort "Dal"
expect list Třída Dal
  12 072000
  13 082000
  14 082000
  19 082000
  21 082000
  22 082000
  23 082000
  25 082000
  31 082000
  32 082000
sort "Má dáti"
expect list Třída "Má dáti"
  13 551000
  14 551000
  19 551000
  21 551000
  22 551000
  23 551000
  25 551000
  31 551000
  32 551000
  12 551100
find 5511
expect current Třída 12

# In tax records a class counts its depreciation in a column of the cash journal, and names a line of the overview.
company tax-records
open MajTri
expect list Třída Název Druh "V přehledu" Odpis
  13 Software                              ODP "" 6.02.
  14 "Ocenitelná práva"                    ODP "" 6.02.
  19 "Ostatní nehmotný majetek"            ODP "" 6.02.
  21 Stavby                                ODP "" 6.02.
  22 "Hmotné movité věci a jejich soubory" ODP "" 6.02.
  25 "Pěstitelské celky trvalých porostů"  ODP "" 6.02.
  31 Pozemky                               ODP "" 6.02.
  32 "Umělecká díla a sbírky"              ODP "" 6.02.
press "Nový zápis"
type trida 40
type nazev "Bez odpisů"
type radek 02.
expect window "Vyhledejte účet:"
press "Storno"
expect radek ""
screenshot asset-class-tax-records
press "Uložení zápisu"
expect table majtri trida=40 nazev odpdr radek
  "Bez odpisů" "" ""
