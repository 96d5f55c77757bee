# Entries of a foreign-currency account: account, number, partner and rate, converted to crowns and posted.
given banucty uct=E nazev="Eurový účet" ucet=2600123456/2010 mena=EUR devizovy=ano
change kurzy mena=EUR set vnakup=24.5 vprodej=25.5
given cisico ico=25063677 nazev="Alfa s.r.o." ucet=123456789/0100 iban=CZ6501000000000123456789 bic=KOMBCZPP
open Banka_z
press "Nový zápis"
expect "Datum" "10.03.2026"
screenshot foreign-bank-new
press "Uložení zápisu"
expect message "Číslo bankovního výpisu musí být vyplněno!"
expect message "Datum zaplacení nemůže být prázdné!"
expect message "Kód účtu nemůže být prázdný!"
expect message "Položka \"příjem/výdej\" nemůže být prázdná!"
expect message "Druh dokladu nemůže být prázdný!"
expect message "IČO nemůže být prázdné!"
expect message "Není uvedena měna!"
expect message "Není uveden kurz!"
choose "Účet" E
choose "P/V" P
type "Druh" BP
type "Č.výpisu" 7
type "IČO" 25063677
expect "Název firmy" "Alfa s.r.o."
expect "IBAN" "CZ6501000000000123456789"
type "Zaplaceno" 10.3.2026
choose "Měna" EUR
expect "Kurz" "24,500"
type "Částka" 100
expect "Částka Kč" "2 450,00"
press "Uložení zápisu"
expect table banka_z uct doklad pv druh ico organ mena kurz castka kcs
  E 7 P BP 25063677 "Alfa s.r.o." EUR 24.500 100.00 2450.00
expect table uct2r md d kcs
  221000 648000 2450.00
screenshot foreign-bank-entry

# The next entry proposes what the last one had, but neither the partner nor the rate nor the amounts.
press "Nový zápis"
expect "Účet" "E"
expect "Č.výpisu" "7"
expect "Měna" "EUR"
expect "Částka" "0,00"
choose "P/V" V
type "Druh" BV
type "IČO" 25063677
type "Kurz" 25,5
type "Částka" 10
expect "Částka Kč" "255,00"
# A typed amount in crowns is replaced only when the user says so.
type "Částka Kč" 250
type "Částka" 20
answer "Přejete si přepočítat částku Kč?" Ne
expect "Částka Kč" "250,00"
press "Uložení zápisu"
expect table banka_z pv castka kcs
  P 100.00 2450.00
  V  20.00  250.00
page "Zaúčtování"
# The sum of the lines is "Celkem", beside the entry's own amount.
expect "Celkem" "250,00"
expect "Částka dokladu" "250,00"
screenshot foreign-bank-posting
page "Přehled"
screenshot foreign-bank-overview

# A pick proposes the partner, the currency, what is left to pay and the paying kind, and pairs nothing.
change kurzy mena=EUR set vnakup=24 vprodej=26
given invoice doklad=26100001 variabil=26100001 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=EUR kurz=25 radkycizi=ano zaplcastka=400 zaplkcs=10000
  kcs dan
  1000 0
given poh1p zapldatum=5.3.2026 zaplzpusob=Banka zapldoklad=B0 zaplkcs=10000 zaplcastka=400
given invoice doklad=26100002 variabil=26100002 druh=FV datum=1.3.2026 splatnost=20.3.2026 icoodb=25063677 nazodb="Alfa s.r.o." mena=CZK kurz=1
  kcs dan
  500 0
given zav3 doklad=FZ1 druh=FZP datum=9.3.2026 dosla=9.3.2026 splatnost=20.3.2026 icodod=25063677 nazdod="Alfa s.r.o." variabil=111 mena=EUR kurz=25 ex=D1 narok=1 foruhr=Převodem zaklad0=1000 zaklad0c=40 kcs=1000 castka=40 zaplcastka=40 zaplkcs=1000 zaplaceno=ano
given zav3p zapldatum=9.3.2026 zaplzpusob=Banka zapldoklad=B0 zaplkcs=1000 zaplcastka=40
page "Doklad"
press "Nový zápis"
choose "P/V" P
type "Druh" BP
type "Číslo účtu" "999/0300"
expect window "Vyhledejte firmu:"
press "Storno"
type "Kurz" 20
type "Částka" 5
type "Variab.symbol" 26100001
press "FAK.."
screenshot foreign-bank-invoice-picker
press "OK"
answer "Přejete si přepočítat částku Kč?" "Ano"
expect "IČO" 25063677
expect "Číslo účtu" ""
expect "Měna" EUR
expect "Kurz" "24,000"
expect "Částka" "600,00"
expect "Částka Kč" "14 400,00"
expect "Druh" BFV
expect "Spárováno" ne
press "Uložení zápisu"
expect table banka_z pv=P variabil sparovano spardoklad castka kcs
  ""       ne "" 100.00  2450.00
  26100001 ne "" 600.00 14400.00
expect table poh1 doklad=26100001 zaplcastka
  400.00

# An expenditure picks among received advance invoices; one already paid is said so.
press "Nový zápis"
choose "P/V" V
type "Druh" BV
press "ZAL.."
press "OK"
expect message "Tato zálohová faktura již byla zaplacena."
expect "Částka" "0,00"
expect "Druh" BZP
expect "Kurz" "26,000"
press "Obnovení původního stavu"

# A journal line is split into parts; the line keeps the rest, and the document's total stays.
page "Přehled"
row 1
page "Zaúčtování"
press "Rozúčtování řádku."
row 1
type kcs 300
type md 211000
row 2
type kcs 200
type text "Druhá část"
screenshot foreign-bank-split
press "OK"
expect list "Má dáti" Dal Kč Text
  221000 648000 "1 950,00" "Ostatní příjem na účet"
  211000 648000  300,00 "Ostatní příjem na účet"
  221000 648000  200,00 "Druhá část"
type "Obsah dokladu" "Příjem od Alfy"
# The closing period is named by what is posted into it.
choose "Úč.období" "13  Závěrkové operace"
choose "Úč.období" 04
screenshot foreign-bank-journal-head
press "Uložení zápisu"
expect table uct2 id=1 obsah obdobi kcs
  "Příjem od Alfy" 04 2450.00
expect table uct2r id_hlava=1 md d kcs
  221000 648000 1950.00
  211000 648000  300.00
  221000 648000  200.00
