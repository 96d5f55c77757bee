# Received orders go to another company in a transfer package; the orders that it adds reserve their stock there
# with them, and an order that the company has already keeps what it reserved when it was saved.
given file $TMP/objednavky/prázdný.txt
  -
given obj1 doklad=O1 sklad=1 datum=10.03.2026 nazodb="Alfa s.r.o."
given obj1r material=DESKA nazev="Deska dubová" pocet=5
given obj1 doklad=O2 sklad=1 datum=10.03.2026 nazodb="Beta s.r.o."
given obj1r material=DESKA nazev="Deska dubová" pocet=3
given obj1r material=MONT nazev="Montáž" pocet=2
open Obj1
press "Uložení do souboru"
file $TMP/objednavky
expect message "Počet uložených záznamů: 2"
company
given cisskl sklad=1 nazev="Hlavní sklad"
given skl1 sklad=1 material=DESKA nazev="Deska dubová" mer_jed=ks rezerva=1
given obj1 doklad=O1 sklad=1 datum=01.03.2026 nazodb="Alfa s.r.o."
given obj1r material=DESKA nazev="Deska dubová" pocet=5
open Obj1
press "Přihrání ze souboru"
file $TMP/objednavky
answer "Přejete si provést import souborů?" Ano
expect message "Import souborů byl dokončený."
expect table obj1 doklad datum
  O1 01.03.2026
  O2 10.03.2026
expect table skl1 material rezerva
  DESKA 4.0000
# A package without its rows is not whole: the import refuses it and reserves nothing.
spoil file $TMP/objednavky/obj1r.DBF away
press "Přihrání ze souboru"
file $TMP/objednavky
answer "Přejete si provést import souborů?" Ano
expect message "Cílové místo neobsahuje, nebo se z něj nepovedlo importovat povinný(é) soubor(y): obj1r.DBF!"
expect message "Import souborů nebyl úspěšný."
expect table obj1 doklad datum
  O1 01.03.2026
  O2 10.03.2026
expect table skl1 material rezerva
  DESKA 4.0000
