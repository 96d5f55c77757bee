# An issued and a received invoice of one partner are settled against each other by two set-offs, each proposed by the
# pre-pairing and posted. The pre-pairing pays nothing and pairs nothing: that is left to the matching runs, and the
# pairing fields are the user's to type.
given cisico ico=25063677 nazev="Alfa s.r.o."
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  1000 0
given zav1 doklad=FP-7 variabil=2026015 druh=FP datum=1.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 kcs=1000 castka=1000 zaklad0=1000 zaklad0c=1000
open Zap1
press "Nový zápis"
choose "P/V" P
type "Č.zápočtu" Z-1
type "Započteno" 10.3.2026
# Leaving the symbol looks nothing up; the search button finds the invoice.
type "Variab.symbol" 26100001
expect "IČO" ""
press "FAK.."
press "OK"
expect "IČO" 25063677
expect "Částka Kč" "1 000,00"
expect "Druh" ZP
expect "Spárováno" ne
expect "s evidencí" ""
screenshot set-off
press "Uložení zápisu"
expect table zapoc1 doklad pv druh ico organ kcs sparovano sparevid spardoklad mena pmena pcastka kurz
  Z-1 P ZP 25063677 "Alfa s.r.o." 1000.00 ne "" "" CZK CZK 1000.00 1
expect table poh1p zaplzpusob zapldoklad zaplkcs
expect table poh1 doklad=26100001 zaplkcs zaplaceno
  0.00 ne
expect table uct2 druh doklad zdroj obdobi
  ZP Z-1 "Provedené zápočty" 03
expect table uct2r md d kcs
  395000 311000 1000.00

# A journal line is split into itself and further lines.
press "Oprava zápisu"
page "Zaúčtování"
press "Rozúčtování řádku."
row 1 "Kč"
type "Má dáti" 395000
type "Dal" 311000
type "Kč" 300
row 2 "Kč"
type "Má dáti" 395000
type "Dal" 311000
type "Kč" 200
screenshot posting-line-split
press "OK"
choose "Úč.období" 05
type "Obsah dokladu" "Zápočet s Alfou"
press "Uložení zápisu"
expect table uct2 doklad=Z-1 obdobi obsah
  05 "Zápočet s Alfou"
expect table uct2r md d kcs
  395000 311000 500.00
  395000 311000 300.00
  395000 311000 200.00
page "Doklad"

# The next set-off proposes the last one's number, direction, kind and date; the user turns it to the payable.
# Without periods by the month of the accounting case it is posted into the period of set-offs.
setting lVrkAutoObdobi ne
press "Nový zápis"
expect "Č.zápočtu" Z-1
choose "P/V" V
type "Druh" ZV
type "Č.zápočtu" Z-2
type "Variab.symbol" 2026015
press "FAK.."
press "OK"
expect "Částka Kč" "1 000,00"
press "Uložení zápisu"
expect table zav1 zaplkcs zaplaceno
  0 ne
expect table uct2 doklad=Z-2 obdobi
  01

# The pairing typed by hand is kept as typed, through a change of the direction too, and pays nothing.
press "Oprava zápisu"
type "Částka Kč" 600
tick "Spárováno"
choose "s evidencí" OST
type "s dokladem" X-9
choose "P/V" P
choose "P/V" V
expect "s evidencí" "OST  Ostatní závazky"
press "Uložení zápisu"
expect table zav1 zaplkcs zaplaceno
  0 ne
expect table zav1p zaplkcs
expect table zapoc1 doklad=Z-2 kcs sparovano sparevid spardoklad pcastka
  600.00 ano OST X-9 600.00
page "Zaúčtování"
expect "Celkem" "600,00"
expect "Částka dokladu" "600,00"
screenshot set-off-posting
press "Součty"
expect window "Zápočty"
expect totals "Příjem" "1 000,00"
expect totals "Výdej" "600,00"
press "OK"
press "Grafy a tabulky"
choose "Obrat dle provedených zápočtů"
page "Tabulka"
expect list "Datum" "Příjem" "Výdej"
  10.03.2026 "1 000,00" "0,00"
  10.03.2026 "1 000,00" "600,00"
press "Zavřít"

# A paid advance invoice may be picked as well: the set-off takes it with nothing left to set off, and says it is paid.
given zav3 doklad=ZP-1 variabil=3001 druh=FZP icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 kcs=500 castka=500 zaplkcs=500 zaplcastka=500 zaplaceno=ano
given zav3p zapldatum=1.3.2026 zaplzpusob=Banka zaplkcs=500 zaplcastka=500
page "Doklad"
press "Nový zápis"
choose "P/V" V
type "Druh" ZZP
type "Č.zápočtu" Z-3
press "ZAL.."
expect window "Vyhledejte variabilní symbol:"
press "OK"
expect message "Tato zálohová faktura již byla zaplacena."
expect "Variab.symbol" 3001
expect "IČO" 25063677
expect "Částka Kč" "0,00"
expect "Spárováno" ne
press "Obnovení původního stavu"

# A cancelled advance invoice is still on offer to a set-off.
given zav3 doklad=ZP-2 variabil=3002 druh=FZP icodod=25063677 nazdod="Alfa s.r.o." mena=CZK kurz=1 kcs=300 castka=300 zrusena=ano
press "Nový zápis"
choose "P/V" V
type "Druh" ZZP
type "Č.zápočtu" Z-4
press "ZAL.."
expect list "Č.faktury" "Zapl"
  ZP-1 ano
  ZP-2 ne
press "Storno"
press "Obnovení původního stavu"
