# In tax records too a set-off only proposes what the matching runs pair it by: leaving the symbol looks nothing up,
# the search button fills the partner, amount and kind and leaves the pairing fields to the user, and the save pays
# nothing. The set-off is posted into the cash journal, not into the journal of full books; unpaired, its kind gives it
# no column, so the user is asked for one.
company tax-records
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  1000 0
open Zap1
press "Nový zápis"
choose "P/V" P
type "Č.zápočtu" Z-1
type "Započteno" 10.3.2026
type "Variab.symbol" 26100001
expect "IČO" ""
press "FAK.."
press "OK"
expect "IČO" 25063677
expect "Částka Kč" "1 000,00"
expect "Druh" ZP
expect "Spárováno" ne
expect "s evidencí" ""
expect enabled "s evidencí" "s dokladem"
press "Uložení zápisu"
expect message "V zaúčtování dokladu Z-1 chybí sloupec příjmů/výdajů. Doplňte jej."
expect table zapoc1 doklad sparovano sparevid id_evid id_plat kcs
  Z-1 ne "" 0 0 1000.00
expect table poh1p zaplzpusob
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  0.00 ne
expect table uct8 doklad zdroj
  Z-1 "Provedené zápočty"
expect table uct8r sloupec kcs pv
  "" 1000.00 P
expect table uct2 doklad

# The column is the user's to give; a line is split by its column.
press "Oprava zápisu"
page "Zaúčtování"
press "Rozúčtování řádku."
row 1 "Kč"
type "Sloupec" 2.01.
type "Kč" 200
screenshot set-off-split-tax-records
press "OK"
row 1 "Kč"
type "Sloupec" 2.02.
press "Uložení zápisu"
expect table uct8r sloupec kcs pv
  2.02. 800.00 P
  2.01. 200.00 P
page "Doklad"

# A pairing typed by hand is a note, and pays nothing either.
press "Oprava zápisu"
tick "Spárováno"
choose "s evidencí" FAK
type "s dokladem" 26100001
press "Uložení zápisu"
expect table zapoc1 doklad=Z-1 sparovano sparevid spardoklad id_evid
  ano FAK 26100001 0
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  0.00 ne

# Without automatic posting of set-offs a new set-off is saved unposted, and its posting page stays closed.
setting lVrkAutoZapoc ne
press "Nový zápis"
choose "P/V" P
type "Č.zápočtu" Z-2
type "Variab.symbol" 26100001
press "FAK.."
press "OK"
press "Uložení zápisu"
expect disabled "Zaúčtování"
expect table zapoc1 doklad=Z-2 id_denik
  0
expect table uct8 doklad
  Z-1

# A set-off of a closed period keeps its entry, and its posting page is closed even to the administrator.
setting lVrkAutoZapoc ano
change zapoc1 doklad=Z-1 set stara=ano
page "Přehled"
row 1
page "Doklad"
expect "Č.zápočtu" Z-1
expect disabled "Zaúčtování"
page "Přehled"
row 2
page "Doklad"
expect "Č.zápočtu" Z-2
expect enabled "Zaúčtování"

# Once the matching runs have paired it, a set-off is posted by the columns of the invoice that it pays, and realises
# the invoice's expected entries.
company tax-records
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include ../invoices/invoice.steps
given zapoc1 doklad=Z-1 datum=10.3.2026 zaplaceno=10.3.2026 pv=P druh=ZP ico=25063677 organ="Alfa s.r.o." variabil=26100001 kcs=1210 mena=CZK pmena=CZK kurz=1 castka=1210 pcastka=1210 sparovano=ano sparevid=FAK spardoklad=26100001 id_evid=1
open Zap1
press "Oprava zápisu"
type "Částka Kč" 1000
type "Částka Kč" 1210
press "Uložení zápisu"
expect table uct8r sloupec kcs sparevid id_evid
  2.02. 1000.00 FAK 1
  4.01.  210.00 FAK 1
expect table uct9r sloupec kcs real_kcs
  2.02. 1000 1000
  4.01.  210  210
