# In tax records a set-off of an issued invoice pays it and is posted into the cash journal, not into the journal of
# full books; edited, it replaces its own entry there.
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
expect "Spárováno" ano
press "Uložení zápisu"
page "Zaúčtování"
screenshot set-off-tax-records
expect list "Sloupec" "Kč"
  2.02. "1 000,00"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  1000.00 ano
expect table uct8 doklad zdroj
  Z-1 "Provedené zápočty"
expect table uct8r sloupec kcs pv
  2.02. 1000.00 P
expect table uct2 doklad
page "Doklad"
press "Oprava zápisu"
type "Částka Kč" 600
press "Uložení zápisu"
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  600.00 ne
expect table uct8r sloupec kcs
  2.02. 600.00

# A line is split by its column; each part pays the invoice as the line did.
press "Oprava zápisu"
page "Zaúčtování"
press "Rozúčtování řádku."
row 1 "Kč"
type "Sloupec" 2.01.
type "Kč" 200
screenshot set-off-split-tax-records
press "OK"
press "Uložení zápisu"
expect table uct8r sloupec kcs pv sparevid id_evid
  2.02. 400.00 P FAK 1
  2.01. 200.00 P FAK 1
page "Doklad"

# Without automatic posting of set-offs a new set-off is saved unposted, and its posting page stays closed.
setting lVrkAutoZapoc ne
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  500 0
press "Nový zápis"
choose "P/V" P
type "Č.zápočtu" Z-2
type "Variab.symbol" 26100002
press "Uložení zápisu"
expect disabled "Zaúčtování"
expect table zapoc1 doklad=Z-2 id_denik
  0
expect table uct8 doklad
  Z-1
expect table poh1 doklad=26100002 zaplkcs
  500.00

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

# The set-off is the income of an invoice posted among the expected entries, and realises them by its columns.
company tax-records
given cisico ico=25063677 nazev="Alfa s.r.o." splatdnu=14
open Poh1
include ../invoices/invoice.steps
open Zap1
press "Nový zápis"
choose "P/V" P
type "Č.zápočtu" Z-1
type "Započteno" 10.3.2026
type "Variab.symbol" 26100001
expect "Částka Kč" "1 210,00"
press "Uložení zápisu"
expect table uct8r sloupec kcs
  2.02. 1000.00
  4.01.  210.00
expect table uct9r sloupec kcs real_kcs
  2.02. 1000 1000
  4.01.  210  210

# Withdrawn from its pairing, the set-off pays nothing, and the invoice's expected entries are open again; the kind
# names no column of its own, so the user is asked to give it one.
press "Oprava zápisu"
untick "Spárováno"
press "Uložení zápisu"
expect message "V zaúčtování dokladu Z-1 chybí sloupec příjmů/výdajů. Doplňte jej."
expect table poh1 zaplkcs zaplaceno
  0.00 ne
expect table uct8r sloupec kcs sparevid id_evid
  "" 1210.00 "" 0
expect table uct9r sloupec kcs real_kcs
  2.02. 1000 0
  4.01.  210 0

# A set-off of a received invoice is its expense, in the column of the invoice's kind.
given zav1 doklad=FP-7 variabil=2026015 druh=FP datum=1.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
press "Nový zápis"
choose "P/V" V
type "Druh" ZV
type "Č.zápočtu" Z-2
type "Variab.symbol" 2026015
press "Uložení zápisu"
expect table zav1 zaplkcs zaplaceno
  1000.00 ano
expect table uct8r pv=V sloupec kcs sparevid
  3.05. 1000.00 FAK
