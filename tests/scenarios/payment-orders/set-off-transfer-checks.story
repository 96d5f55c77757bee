# Set-offs that come in a transfer package are checked as typed ones: one that the window would not save refuses the
# whole package. A set-off of the home register is in the accounting currency whatever the package says, as its save
# makes it.
given cisico ico=25063677 nazev="Alfa s.r.o."
given table-file $TMP/chybne/zapoc1.DBF zapoc1
  id datum zaplaceno pv druh doklad ico organ variabil castka kcs mena kurz
  1 10.03.2026 10.03.2026 P ZP Z-1 25063677 "Alfa s.r.o." "" 1000 1000 CZK 1
  2 10.03.2026 10.03.2026 P ZP Z-2 "" "Beta s.r.o." "" 1000 1000 CZK 1
  3 10.03.2026 10.03.2026 P ZP Z-3 99999999 "Neznámá s.r.o." "" 1000 1000 CZK 1
  4 10.03.2026 10.03.2026 P XX Z-4 25063677 "Alfa s.r.o." "" 1000 1000 CZK 1
  5 10.03.2026 "" P ZP "" 25063677 "Alfa s.r.o." "" 1000 1000 CZK 1
  6 10.03.2026 10.03.2026 X ZP Z-6 25063677 "Alfa s.r.o." "" 1000 1000 CZK 1
open Zap1
press "Přihrání ze souboru"
file $TMP/chybne
answer "Přejete si provést import souborů?" Ano
answer "Chcete pokračovat v importu?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nDoklad Z-2, 2026-03-10, P, , , 1000: IČO nemůže být prázdné!\nDoklad Z-3, 2026-03-10, P, 99999999, , 1000: Firma nebyla nalezena v Číselníku organizací!\nDoklad Z-4, 2026-03-10, P, 25063677, , 1000: Druh dokladu nebyl nalezen v Dokladové řadě!\nDoklad , 2026-03-10, P, 25063677, , 1000: Datum zaplacení nemůže být prázdné! Číslo zápočtu musí být vyplněno!\nDoklad Z-6, 2026-03-10, X, 25063677, , 1000: Položka \"příjem/výdej\" musí být P nebo V!"
expect message "Import souborů nebyl úspěšný."
expect table zapoc1 doklad

# A sound package lands; a home set-off that says it is in euros at 25 is stored in crowns, as its save stores it,
# and pairs in them.
given table-file $TMP/dobre/zapoc1.DBF zapoc1
  id datum zaplaceno pv druh doklad ico organ variabil castka kcs mena kurz
  1 10.03.2026 10.03.2026 P ZP Z-1 25063677 "Alfa s.r.o." "" 1000 25000 EUR 25
press "Přihrání ze souboru"
file $TMP/dobre
answer "Přejete si provést import souborů?" Ano
answer "Chcete pokračovat v importu?" Ano
expect message "Import souborů byl dokončený."
expect table zapoc1 doklad castka mena kurz kcs pmena pkurz pcastka
  Z-1 1000.00 CZK 1.000 1000.00 CZK 1.000 1000.00
