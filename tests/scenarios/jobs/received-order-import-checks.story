# A package of received orders is checked as a typed order is: one order that the window would not save, or of a
# warehouse that the list lacks, refuses the whole package, nothing is stored and nothing reserved.
given cisico ico=25063677 nazev="Alfa s.r.o."
given cisskl sklad=1 nazev="Hlavní sklad"
given skl1 sklad=1 material=DESKA nazev="Deska dubová" mer_jed=ks rezerva=1
given table-file $TMP/chybne/obj1.DBF obj1
  id doklad datum sklad icoodb nazodb
  1 O1 10.03.2026 1 25063677 "Alfa s.r.o."
  2 "" 10.03.2026 1 "" "Beta s.r.o."
  3 O3 "" 1 "" "Gama s.r.o."
  4 O4 10.03.2026 1 99999999 "Neznámá s.r.o."
  5 O5 10.03.2026 "" "" "Delta s.r.o."
  6 O6 10.03.2026 9 "" "Éta s.r.o."
given table-file $TMP/chybne/obj1r.DBF obj1r
  id id_hlava material nazev pocet
  1 1 DESKA "Deska dubová" 5
  2 5 DESKA "Deska dubová" 2
open Obj1
press "Přihrání ze souboru"
file $TMP/chybne
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nZáznam 2: Číslo objednávky nemůže být prázdné!\nDoklad O3: Datum objednávky nemůže být prázdné!\nDoklad O4: Firma nebyla nalezena v Číselníku organizací!\nDoklad O5: Sklad musí být vyplněn!\nDoklad O6: Sklad: kód 9 nebyl nalezen."
expect message "Import souborů nebyl úspěšný."
expect table obj1 doklad
expect table skl1 material rezerva
  DESKA 1.0000

# Two orders of one number could not both be typed either.
given table-file $TMP/dvakrat/obj1.DBF obj1
  id doklad datum sklad icoodb nazodb
  1 O1 10.03.2026 1 25063677 "Alfa s.r.o."
  2 O1 11.03.2026 1 25063677 "Alfa s.r.o."
given table-file $TMP/dvakrat/obj1r.DBF obj1r
  id id_hlava material nazev pocet
  1 1 DESKA "Deska dubová" 5
press "Přihrání ze souboru"
file $TMP/dvakrat
answer "Přejete si provést import souborů?" Ano
expect message "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit tak, jak přišly:\nDoklad O1: Toto číslo objednávky je již zapsáno!"
expect message "Import souborů nebyl úspěšný."
expect table obj1 doklad

# A sound package lands and reserves what it orders, a fulfilled order as much as the others.
given table-file $TMP/dobre/obj1.DBF obj1
  id doklad datum sklad icoodb nazodb vykryto
  1 O1 10.03.2026 1 25063677 "Alfa s.r.o." ne
  2 O2 10.03.2026 1 "" "Beta s.r.o." ano
given table-file $TMP/dobre/obj1r.DBF obj1r
  id id_hlava material nazev pocet
  1 1 DESKA "Deska dubová" 5
  2 2 DESKA "Deska dubová" 2
press "Přihrání ze souboru"
file $TMP/dobre
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table obj1 doklad icoodb vykryto
  O1 25063677 ne
  O2 "" ano
expect table skl1 material rezerva
  DESKA 8.0000

# The same package again: its orders are here already and stay as they are, so nothing more is reserved for them.
press "Přihrání ze souboru"
file $TMP/dobre
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table obj1 doklad
  O1
  O2
expect table skl1 material rezerva
  DESKA 8.0000
