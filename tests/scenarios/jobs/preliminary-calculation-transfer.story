# Preliminary calculations travel with their rows. An incoming one is checked as a typed one is, and its sums and
# total follow from its rows, whatever the package says of them.
given file $TMP/kalkulace/prázdný.txt
  -
given cisico ico=25063677 nazev="Alfa s.r.o."
given zak2 doklad=K1 datum=01.03.2026 popis="Kuchyňská linka" ico=25063677 zakaznik="Alfa s.r.o." prirazkapr=12.5
given zak2m nazev="Deska dubová" material=DESKA cena=150.25 pocet=3 kcs=450.75
given zak2v nazev="Montáž nábytku" vykon=MONT cena=333.33 pocet=1 kcs=333.33
open Zak2
press "Uložení do souboru"
file $TMP/kalkulace
expect message "Počet uložených záznamů: 1"

company
given cisico ico=25063677 nazev="Alfa s.r.o."
open Zak2
screenshot calculation-transfer
press "Přihrání ze souboru"
answer "Vymazat původní záznamy?" Ne
file $TMP/kalkulace
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table zak2 doklad ico material vykony prirazka zaokr celkem
  K1 25063677 450.75 333.33 41.67 0.25 826.00
expect table zak2m nazev kcs
  "Deska dubová" 450.75

# One calculation that the window would not save refuses the package; nothing is stored.
given table-file $TMP/chybne/zak2.DBF zak2
  id doklad datum popis ico zakaznik prirazkapr
  1 K2 10.03.2026 "Skříň" 25063677 "Alfa s.r.o." 10
  2 "" 10.03.2026 "Stůl" "" "Beta s.r.o." 0
  3 K4 10.03.2026 "" "" "Gama s.r.o." 0
  4 K5 "" "Židle" "" "Delta s.r.o." 0
  5 K6 10.03.2026 "Police" 99999999 "Neznámá s.r.o." 0
  6 K8 10.03.2026 "Lavice" "" "Éta s.r.o." 250
given table-file $TMP/chybne/zak2m.DBF zak2m
  id id_hlava material nazev cena pocet
  1 1 DESKA "Deska dubová" 100 2
given table-file $TMP/chybne/zak2v.DBF zak2v
  id id_hlava vykon nazev cena pocet
press "Přihrání ze souboru"
answer "Vymazat původní záznamy?" Ne
file $TMP/chybne
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nZáznam 2: Číslo kalkulace musí být vyplněno!\nČ.kalkulace K4: Předmět kalkulace nemůže být prázdný!\nČ.kalkulace K5: Datum vyhotovení nemůže být prázdné!\nČ.kalkulace K6: Firma nebyla nalezena v Číselníku organizací!\nČ.kalkulace K8: Přirážka musí ležet v rozmezí 0 až 100 %!"
expect message "Import souborů nebyl úspěšný."
expect table zak2 doklad
  K1
expect table zak2m nazev kcs
  "Deska dubová" 450.75

# Asked to replace the present calculations, a refused package deletes none of them either.
press "Přihrání ze souboru"
answer "Vymazat původní záznamy?" Ano
file $TMP/chybne
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen."
expect message "Import souborů nebyl úspěšný."
expect table zak2 doklad
  K1
expect table zak2m nazev kcs
  "Deska dubová" 450.75

# Two calculations of one number could not both be typed either.
given table-file $TMP/dvakrat/zak2.DBF zak2
  id doklad datum popis
  1 K7 10.03.2026 "Skříň"
  2 K7 11.03.2026 "Stůl"
given table-file $TMP/dvakrat/zak2m.DBF zak2m
  id id_hlava material nazev cena pocet
given table-file $TMP/dvakrat/zak2v.DBF zak2v
  id id_hlava vykon nazev cena pocet
press "Přihrání ze souboru"
answer "Vymazat původní záznamy?" Ne
file $TMP/dvakrat
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nČ.kalkulace K7: Tato kalkulace již byla zapsána!"
expect message "Import souborů nebyl úspěšný."
expect table zak2 doklad
  K1
