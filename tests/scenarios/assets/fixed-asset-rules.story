# What a card allows: improvements, interruptions, a price limit, extraordinary groups, copies and deletion.
given cisico ico=25063677 nazev="Alfa s.r.o."
given maj1 invent=0001 nazev="Obráběcí stroj" skupina=2 porizov=500000 ucporizov=500000 zustatk=500000 uczustatk=500000 danzustcen=500000 datuved=10.3.2026
open Maj1
page "Karta"

# An improvement raises the residual prices, and its date becomes the card's.
press "Oprava karty"
page "Zhodnocení"
press "Nový řádek"
type datum 5.3.2026
type doklad TZ1
type kcs 100000
press "Nový řádek"
type datum 1.8.2026
type kcs 20000
expect zhod_kcs "120 000,00"
screenshot asset-revaluations
page "Odpisy"
tick prerusodp
press "Uložení zápisu"
expect table maj1 zhod_kcs zhod_dat zustatk uczustatk prerusodp
  120000.00 01.08.2026 620000.00 620000.00 ano

# Deleting the later improvement leaves the earlier date; deleting the last one empties it.
press "Oprava karty"
page "Zhodnocení"
row 2
press "Vymazání řádku"
press "Uložení zápisu"
expect table maj1 zhod_kcs zhod_dat zustatk
  100000.00 05.03.2026 600000.00
press "Oprava karty"
press "Vymazání řádku"
expect zhod_kcs "0,00"
press "Uložení zápisu"
expect table maj1 zhod_kcs zhod_dat zustatk
  0.00 "" 500000.00

# An extraordinary group takes no improvement, and a card put into use outside its windows takes no such group.
press "Oprava karty"
page "Karta"
type datuved 1.7.2010
choose skupina K1
expect message "Není-li Datum uvedení v rozmezí 1.1.2020 do 31.12.2023"
type datuved 30.6.2010
choose skupina K1
page "Zhodnocení"
press "Nový řádek"
expect message "Je-li uplatněna mimořádná odpisová skupina, nelze zhodnocovat majetek!"
press "Uložení zápisu"
expect message "není vyplněn počet let odpisování"
expect table maj1 skupina datuved
  K1 30.06.2010
press "Oprava karty"
page "Karta"
type datuved 1.7.2010
expect message "Není-li Datum uvedení v rozmezí"
press "Obnovení původního stavu"

# A card with an improvement cannot be put into an extraordinary group.
given maj1 invent=0002 nazev="Budova" skupina=5 porizov=1000000 ucporizov=1000000 zhod_kcs=50000 zhod_dat=1.2.2026 datuved=1.1.2024
open Maj1
page "Přehled"
find 0002
page "Karta"
press "Oprava karty"
choose skupina K2
expect message "Je-li zhodnocení, nelze uplatnit mimořádnou odpisovou skupinu!"
press "Obnovení původního stavu"

# A price limit gives the ratio, and a typed ratio stays until the price is typed again.
press "Nová karta"
type nazev "Osobní automobil"
choose skupina 2
type porizov 2500000
expect pomerlimpc "0,000000"
type limit 2000000
expect pomerlimpc "0,800000"
expect ucporizov "2 500 000,00"
expect uczustatk "2 500 000,00"
type pomerlimpc 1,5
expect message "Chybná hodnota!"
write pomerlimpc 0,75
pass pomerlimpc
pass porizov
expect pomerlimpc "0,750000"
type porizov 2000000
expect pomerlimpc "1,000000"
screenshot asset-limit
press "Uložení zápisu"
expect table maj1 invent=0003 porizov ucporizov limit pomerlimpc zustatk uczustatk danzustcen
  2000000.00 2500000.00 2000000.00 1.000000 2000000.00 2500000.00 2000000.00

# Tax depreciation equal to the accounting one is only for a small long-term asset or a group beginning with N.
press "Oprava karty"
expect disabled danjeuct
tick ddm
tick danjeuct
untick ddm
choose skupina 3
expect message "Pozor! Pro odpisovou skupinu 3 nemůže být zaškrtnuto daňové/účetní odpisy!"
press "Uložení zápisu"
expect message "Pro odpisovou skupinu 2 nemůže být zaškrtnuto daňové/účetní odpisy!"
press "Obnovení původního stavu"

# A reinvestment deduction needs an acquisition by 1.1.2005, and keeps a disposal three years away.
press "Oprava karty"
page "Odpisy"
tick reinvest
type reinvdne 1.1.2005
press "Uložení zápisu"
expect message "Nelze měnit datum pořízení, máte-li uplatněnou investici!"
page "Karta"
type datpor 1.1.2005
type datvyr 1.6.2007
expect message "Na tento majetek byl uplatněn odpočet reinvestice"
press "Uložení zápisu"

# A disposed card may be deleted.
press "Vymazání karty"
answer "Opravdu" Ano
expect table maj1 invent
  0001
  0002

# A copy is a new asset: no dates, no rows, no totals, the next number; the limit stays.
given maj1 invent=0010 nazev="Tiskárna" skupina=1 porizov=90000 ucporizov=90000 limit=80000 pomerlimpc=0,5 opravky=30000 zustatk=60000 datpor=1.1.2025 datuved=1.1.2025 odpislet=1
given maj1r datum=31.12.2025 odpis=30000
open Maj1
page "Přehled"
find 0010
press "Kopie zápisu"
expect invent 0011
press "Uložení zápisu"
expect table maj1 invent=0011 datpor datuved opravky zustatk odpislet limit pomerlimpc
  "" "" 0.00 90000.00 0 80000.00 0.500000
expect table maj1r datum odpis
  31.12.2025 30000.00

# A residual value from a percentage of the accounting price and the improvements fills an empty one, and replaces a
# filled one only when the user says so.
given maj1 invent=0020 nazev="Vysokozdvižný vozík" skupina=2 porizov=90000 ucporizov=90000 zhod_kcs=10000 zhod_dat=1.1.2026
given maj1z datum=1.1.2026 kcs=10000
open Maj1
page "Přehled"
find 0020
page "Odpisy"
press "Oprava karty"
type przbythodn 10
expect zbythodn "10 000,00"
type zbythodn 8000
type przbythodn 12
answer "Chcete aktualizovat pole se zbytkovou hodnotou?" Ne
expect zbythodn "8 000,00"
type przbythodn 15
answer "Chcete aktualizovat pole se zbytkovou hodnotou?" Ano
expect zbythodn "15 000,00"
press "Uložení zápisu"
expect table maj1 invent=0020 zbythodn przbythodn zustatk uczustatk
  15000.00 15.00 100000.00 100000.00

# A picture is chosen as a file; one that cannot be shown leaves the frame empty without a message.
given file $TMP/vozik.bmp
  není to obrázek
page "Foto"
press "Oprava karty"
pick foto
file $TMP/vozik.bmp
type vyr_cis SN-123
# A known producer fills an empty name only.
type icovyr 25063677
expect nazvyr "Alfa s.r.o."
write nazvyr "Alfa, závod Brno"
type icovyr 25063677
expect nazvyr "Alfa, závod Brno"
screenshot asset-photo
press "Uložení zápisu"
expect table maj1 invent=0020 foto vyr_cis icovyr nazvyr
  $TMP/vozik.bmp SN-123 25063677 "Alfa, závod Brno"

# While the centres, jobs and activities have no records, the keyboard passes over their fields; F4 still opens a list.
page "Karta"
press "Oprava karty"
choose vztah V
pass vztah
expect focus umisteni
pick stred
expect window "Vyhledejte středisko:"
press "Storno"
press "Obnovení původního stavu"
given cisstred stred=DIL nazev="Dílna"
given cisakt aktivita=VYR popisakt="Výroba"
press "Oprava karty"
choose vztah V
pass vztah
expect focus stred
pass stred
expect focus aktivita
press "Obnovení původního stavu"
