# A package with more contacts that lack their partner than are named one by one: ten are named and the rest counted,
# and the count of faults over the list is that of the records left out, twelve, not that of the lines that tell them.
setting cNazevProduktu "Kolt MZD"
company
setting lVrkZakNotDruh ano
given table-file $TMP/balik/zak1.DBF zak1
  id zakazka popis datum ico
  1 Z5 "Oprava střechy" 20.03.2026 45274649
given table-file $TMP/balik/cisico.DBF cisico
  id ico nazev
  2 45274649 "Beta a.s."
given table-file $TMP/balik/cisicok.DBF cisicok
  id id_hlava kontakt
  1 2 "Dvořák Jan"
  2 7 "Kontakt 2"
  3 7 "Kontakt 3"
  4 7 "Kontakt 4"
  5 7 "Kontakt 5"
  6 7 "Kontakt 6"
  7 7 "Kontakt 7"
  8 7 "Kontakt 8"
  9 7 "Kontakt 9"
  10 7 "Kontakt 10"
  11 7 "Kontakt 11"
  12 7 "Kontakt 12"
  13 7 "Kontakt 13"
given table-file $TMP/balik/cisicobu.DBF cisicobu
  id id_hlava ucet
  1 2 2501129872/2010
open Zak1
press "Přihrání ze souboru"
file $TMP/balik
answer "Přejete si provést import souborů?" Ano
expect shown "Počet nalezených chyb: 12" "Kontakty – Kontakt Kontakt 2: záznam nebyl přihrán" "Kontakty – Kontakt Kontakt 11: záznam nebyl přihrán" "Dalších záznamů souboru cisicok.DBF, jejichž nadřízený záznam soubor cisico.DBF nemá, nebylo přihráno: 2."
press "OK"
expect message "Import souborů byl dokončený."
