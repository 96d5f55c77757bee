# Set-offs that come in a transfer package are checked as typed ones: one that the window would not save refuses the
# whole package, though a partner or a kind that this company lacks comes as it was saved. A set-off of the home
# register is in the accounting currency whatever the package says, as its save makes it.
given cisico ico=25063677 nazev="Alfa s.r.o."

# A package of set-offs comes with the journal's files, which may hold no document.
given table-file $TMP/bez/zapoc1.DBF zapoc1
  id datum zaplaceno pv druh doklad ico organ variabil kcs
  1 10.03.2026 10.03.2026 P ZP Z-1 25063677 "Alfa s.r.o." "" 1000
open Zap1
press "Přihrání ze souboru"
file $TMP/bez
answer "Přejete si provést import souborů?" Ano
expect message "Cílové místo neobsahuje, nebo se z něj nepovedlo importovat povinný(é) soubor(y): uct2.DBF, uct2r.DBF!"
expect message "Import souborů nebyl úspěšný."
expect table zapoc1 doklad

given table-file $TMP/chybne/uct2.DBF uct2
  id doklad
given table-file $TMP/chybne/uct2r.DBF uct2r
  id id_hlava
given table-file $TMP/chybne/zapoc1.DBF zapoc1
  id datum zaplaceno pv druh doklad ico organ variabil castka kcs mena kurz
  1 10.03.2026 10.03.2026 P ZP Z-1 25063677 "Alfa s.r.o." "" 1000 1000 CZK 1
  2 10.03.2026 10.03.2026 P ZP Z-2 "" "Beta s.r.o." "" 1000 1000 CZK 1
  3 10.03.2026 10.03.2026 P ZP Z-3 99999999 "Neznámá s.r.o." "" 1000 1000 CZK 1
  4 10.03.2026 10.03.2026 P XX Z-4 25063677 "Alfa s.r.o." "" 1000 1000 CZK 1
  5 10.03.2026 "" P ZP "" 25063677 "Alfa s.r.o." "" 1000 1000 CZK 1
  6 10.03.2026 10.03.2026 X ZP Z-6 25063677 "Alfa s.r.o." "" 1000 1000 CZK 1
press "Přihrání ze souboru"
file $TMP/chybne
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nDoklad Z-2, 10.03.2026, P, 1 000,00: IČO nemůže být prázdné!\nZáznam 5 (10.03.2026, P, 25063677, 1 000,00): Datum zaplacení nemůže být prázdné! Číslo zápočtu musí být vyplněno!\nDoklad Z-6, 10.03.2026, X, 25063677, 1 000,00: Položka \"příjem/výdej\" musí být P nebo V!"
expect message "Import souborů nebyl úspěšný."
expect table zapoc1 doklad

# A sound package lands; a home set-off that says it is in euros at 25 is stored in crowns, as its save stores it,
# and pairs in them: its amount is the one in crowns, with which its journal document came. One of the older layout
# carries no other. Each is posted anew, under the month of its date where the company does not take the month of
# the case.
setting lVrkAutoObdobi ne
setting cVrkObdZapoc 05
given table-file $TMP/dobre/zapoc1.DBF zapoc1
  id datum zaplaceno pv druh doklad ico organ variabil castka kcs mena kurz
  1 10.03.2026 10.03.2026 P ZP Z-1 25063677 "Alfa s.r.o." "" 1000 25000 EUR 25
given table-file $TMP/dobre/uct2.DBF uct2
  id doklad
given table-file $TMP/dobre/uct2r.DBF uct2r
  id id_hlava
given table-file $TMP/stare/zapoc1.DBF zapoc1
  id datum zaplaceno pv druh doklad ico organ variabil kcs
  1 15.01.2026 15.01.2026 P ZP Z-2 25063677 "Alfa s.r.o." "" 2500
given table-file $TMP/stare/uct2.DBF uct2
  id doklad
given table-file $TMP/stare/uct2r.DBF uct2r
  id id_hlava
press "Přihrání ze souboru"
file $TMP/dobre
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
press "Přihrání ze souboru"
file $TMP/stare
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zapoc1 doklad castka mena kurz kcs pmena pkurz pcastka
  Z-1 25000.00 CZK 1.000 25000.00 CZK 1.000 25000.00
  Z-2 2500.00 CZK 1.000 2500.00 CZK 1.000 2500.00
expect table uct2 doklad obdobi datum kcs
  Z-1 03 10.03.2026 25000.00
  Z-2 01 15.01.2026 2500.00
expect list Doklad Datum "Částka Kč"
  Z-1 10.03.2026 "25 000,00"
  Z-2 15.01.2026 "2 500,00"
screenshot set-off-transfer-older-layout

# Given the working date, a set-off keeps the journal document that came with it as it came, and its date of the
# case; one whose journal document did not come is posted anew on the working date, under the register's period.
setting nVrkPrihrDatum 1
given table-file $TMP/datovane/zapoc1.DBF zapoc1
  id datum zaplaceno pv druh doklad ico organ variabil kcs id_denik
  1 15.01.2026 15.01.2026 P ZP Z-3 25063677 "Alfa s.r.o." "" 700 7
  2 15.01.2026 15.01.2026 V ZV Z-4 25063677 "Alfa s.r.o." "" 300 8
given table-file $TMP/datovane/uct2.DBF uct2
  id doklad druh datum obdobi kcs
  7 Z-3 ZP 15.01.2026 01 700
given table-file $TMP/datovane/uct2r.DBF uct2r
  id id_hlava md d kcs
  1 7 395000 311000 700
press "Přihrání ze souboru"
file $TMP/datovane
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zapoc1 doklad datum zaplaceno
  Z-1 10.03.2026 10.03.2026
  Z-2 15.01.2026 15.01.2026
  Z-3 10.03.2026 15.01.2026
  Z-4 10.03.2026 15.01.2026
expect table uct2 doklad obdobi datum kcs
  Z-1 03 10.03.2026 25000.00
  Z-2 01 15.01.2026 2500.00
  Z-3 01 15.01.2026 700.00
  Z-4 05 10.03.2026 300.00
